#pragma once

#include <random>
#include <string>
#include <string_view>

namespace wex::testing {

/// The text after a few slips of the hand: cut, repeated, or with awkward things typed into it.
inline std::string Mutated(std::string text, std::mt19937& random) {
  constexpr std::string_view kAwkward[] = {
      "#", "##",  "~",    ":",           ",",    "\n",      "\r",     " ",
      "-", "nan", "1e99", "99999999999", "\xff", {"\0", 1}, "<br\\>", "QV_QV"};
  for (auto slips = 1 + random() % 6; slips > 0; --slips) {
    const std::size_t at = random() % (text.size() + 1);
    const std::size_t length = random() % 40;
    switch (random() % 3) {
      case 0:
        text.erase(at, length);
        break;
      case 1:
        text.insert(at, text.substr(at, length));
        break;
      default:
        text.insert(at, kAwkward[random() % std::size(kAwkward)]);
    }
  }
  return text;
}

}  // namespace wex::testing
