#pragma once
// The eight commands of the Set menu as the document window runs them: each opens its property
// dialog over `parent` on the document, and on OK changes the card, marks the document modified
// and calls `updateAllViews` to redraw its windows.

#include <functional>

#include "app/commands.h"
#include "formats/card_document.h"

class QWidget;

namespace carteo {

using RedrawViews = std::function<void()>;

bool RunSetPageCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetCardCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetCallCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetAddressCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetBlockCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetGreetingCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetExtrasCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetQrCodeCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
bool RunSetPicturesCommand(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);

// The command of each item of the "&Set" menu, in menu order; the items' texts, shortcuts and
// prompts are in the frame's resources.
struct SetCommand {
  int id;
  bool (*run)(QWidget* parent, CardDocument& doc, const RedrawViews& updateAllViews);
};

inline constexpr SetCommand kSetCommands[] = {
    {cmd::kSetPage, RunSetPageCommand},     {cmd::kSetCard, RunSetCardCommand},
    {cmd::kSetCall, RunSetCallCommand},     {cmd::kSetAddress, RunSetAddressCommand},
    {cmd::kSetBlock, RunSetBlockCommand},   {cmd::kSetGreeting, RunSetGreetingCommand},
    {cmd::kSetExtras, RunSetExtrasCommand}, {cmd::kSetPictures, RunSetPicturesCommand},
    {cmd::kSetQrCode, RunSetQrCodeCommand},
};

}  // namespace carteo
