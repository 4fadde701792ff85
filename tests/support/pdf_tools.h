#pragma once
// Reads PDF files with poppler's tools (poppler-utils): an independent reader of what was written.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace carteo::test {

// The output of a tool run with `args`; "failed" when it did not run or failed.
inline QString Tool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("failed");
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The value of `field` in pdfinfo's report on `pdf`.
inline QString Info(const QString& pdf, const QString& field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                QRegularExpression::MultilineOption);
  return line.match(Tool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// The text of page `page` of `pdf`.
inline QString PageText(const QString& pdf, int page) {
  return Tool(QStringLiteral("pdftotext"),
              {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
               QString::number(page), pdf, QStringLiteral("-")});
}

}  // namespace carteo::test
