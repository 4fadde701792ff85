#pragma once
// The seven commands of the Set menu as the document window runs them: each opens its property
// dialog over `parent` on the document, and on OK changes the card, marks the document modified
// and calls `updateAllViews` to redraw its windows.

#include <QObject>
#include <functional>

#include "card/carteo_doc.h"

class QAction;
class QWidget;

namespace carteo {

using RedrawViews = std::function<void()>;

bool RunSetPageCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
bool RunSetCardCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
bool RunSetCallCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
bool RunSetAddressCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
bool RunSetBlockCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
bool RunSetGreetingCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
bool RunSetExtrasCommand(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);

// One item of the "&Set" menu, which also stands on the second toolbar in this order.
struct SetCommand {
  int id;
  const char* menuText;
  const char* shortcut;
  const char* statusTip;
  const char* toolTip;
  bool (*run)(QWidget* parent, CCarteoDoc& doc, const RedrawViews& updateAllViews);
};

inline constexpr SetCommand kSetCommands[] = {
    {32773, "&Page", "Ctrl+G", "Setup Page Layout", "Page", RunSetPageCommand},
    {32772, "&Card", "Ctrl+D", "Setup card color etc", "Card", RunSetCardCommand},
    {32771, "Ca&ll", "Ctrl+L", "Setup Call sign", "Call", RunSetCallCommand},
    {32774, "&Address", "Ctrl+A", "Setup name, address", "Address", RunSetAddressCommand},
    {32775, "&Block", "Ctrl+B", "Setup information block", "Block", RunSetBlockCommand},
    {32783, "&Greeting", "Ctrl+R", "Setup 73, Pse QSL line", "Greeting", RunSetGreetingCommand},
    {32785, "&Extras", "Ctrl+E", "Setup grids, member numbers, etc.", "Extras",
     RunSetExtrasCommand},
};

// An action with the command's text, shortcut, status text and tooltip; the window connects it.
QAction* MakeSetAction(const SetCommand& command, QObject* parent);

}  // namespace carteo
