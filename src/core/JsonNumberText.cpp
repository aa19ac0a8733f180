#include "core/JsonNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace json_detail {

std::string DoubleText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";
    const std::string sign = value < 0 ? "-" : "";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int k = static_cast<int>(digits.size());
    const int n = std::stoi(scientific.substr(e + 1)) + 1; // value = 0.digits * 10^n

    std::string text;
    if (k <= n && n <= 21) {
        text = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        text = digits.substr(0, n) + '.' + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        text = "0." + std::string(-n, '0') + digits;
    } else {
        text = digits.substr(0, 1);
        if (k > 1)
            text += '.' + digits.substr(1);
        text += n - 1 >= 0 ? "e+" : "e-";
        text += std::to_string(std::abs(n - 1));
    }
    return sign + text;
}

std::string NumberText(const nlohmann::ordered_json& value)
{
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return DoubleText(value.get<double>());
}

} // namespace json_detail
