#pragma once
#include <QString>
#include <QStringList>

namespace brexa {

// Writes one PDF made of the pages of the inputs, in list order. A file that cannot be read as
// a PDF raises std::runtime_error with the PDF library's text.
void mergePdfs(const QStringList& inputs, const QString& output);

} // namespace brexa
