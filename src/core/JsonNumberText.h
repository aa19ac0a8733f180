#pragma once

// Numbers of a JsonObject as text, the way a script prints them.

#include <nlohmann/json.hpp>

#include <string>

namespace json_detail {

// A number in its shortest decimal form, as a script prints it: plain digits
// from 1e-6 up to below 1e21, exponent form ("1e+21", "1.5e-7") outside.
std::string DoubleText(double value);
// A number value's text: whole numbers in all their digits, others as DoubleText.
std::string NumberText(const nlohmann::ordered_json& value);

} // namespace json_detail
