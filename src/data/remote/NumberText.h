// Reads the numbers in remote texts. Each allows blanks around the number and a sign, and nothing else.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

std::optional<int> ParseInteger(std::string_view text);
std::optional<float> ParseDecimal(std::string_view text);
// A list such as "100;300;500". None unless there is an item and every item is an integer of at least `least`.
std::optional<std::vector<int>> ParseIntegers(std::string_view text, int least);
