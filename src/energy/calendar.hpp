// Calendar dates of the Gregorian calendar, as a flow record gives its days.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hydro {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the length of the month

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
int daysInYear(int year);

// True when the day exists in its month and year.
bool isRealDate(const CalendarDate& date);

// The date written YYYY-MM-DD (four, two and two digits), whether or not the day exists; empty
// when the text has another shape.
std::optional<CalendarDate> readIsoDate(std::string_view text);

// YYYY-MM-DD.
std::string isoDate(const CalendarDate& date);

}  // namespace hydro
