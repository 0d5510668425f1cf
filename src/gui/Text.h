#pragma once

#include <QString>

#include <string>

namespace tidewick {

// The game's texts (squad names, records, scorecards) are 8-bit Latin-1, byte for byte; the
// windows convert at the boundary and nowhere else.
inline QString ToQt(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string FromQt(const QString& text)
{
    return text.toLatin1().toStdString();
}

}  // namespace tidewick
