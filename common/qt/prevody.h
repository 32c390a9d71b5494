#pragma once
// Conversions at the boundary between the headless layers and Qt: UTF-8 texts and dates.

#include "common/funkce.h"

#include <QDate>
#include <QString>

#include <string>

namespace funkce {

// A UTF-8 text as a QString.
QString Q(const std::string &s);

QDate NaQDate(const TDatum &d);
TDatum NaDatum(const QDate &d);

} // namespace funkce
