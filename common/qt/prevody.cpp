/*
 * Converts UTF-8 strings to QString, and moves calendar dates field by field between the chrono
 * year, month and day type and QDate.
 */
#include "common/qt/prevody.h"

namespace funkce {

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

QDate NaQDate(const TDatum &d)
{
    return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

TDatum NaDatum(const QDate &d)
{
    return std::chrono::year{d.year()} / std::chrono::month{unsigned(d.month())}
           / std::chrono::day{unsigned(d.day())};
}

} // namespace funkce
