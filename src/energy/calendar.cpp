/*
 * Reads dates written YYYY-MM-DD, writes them back, and gives the lengths of months and years
 * under the Gregorian leap rule. Reading checks the shape only, so 2023-02-30 is read as a date;
 * isRealDate is the separate step that rejects it.
 */
#include "energy/calendar.hpp"

#include <cstdio>

namespace hydro {
namespace {

constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool digitsOnly(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

int numberOf(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool isLeapYear(int year) {
  // Century years are leap only when 400 divides them: 2000 is, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  if (month == 2 && isLeapYear(year)) return 29;
  // The month indexes the table unchecked, so it must be 1 to 12; isRealDate tests that before it
  // calls here.
  return kMonthDays[month - 1];
}

int daysInYear(int year) {
  return isLeapYear(year) ? 366 : 365;
}

bool isRealDate(const CalendarDate& date) {
  if (date.month < 1 || date.month > 12) return false;
  return date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

std::optional<CalendarDate> readIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  std::string_view year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
  if (!digitsOnly(year) || !digitsOnly(month) || !digitsOnly(day)) return std::nullopt;
  return CalendarDate{numberOf(year), numberOf(month), numberOf(day)};
}

std::string isoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace hydro
