/*
 * Turns numbers, strings and shown values into JSON text that can be put straight into a larger
 * object. JsonShownValue chooses by kind between JsonNumber and JsonString, and whatever has no
 * JSON form comes out as the word null.
 */
#include "JsonText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace oxcuihost {

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "null";
}

// Kept apart from the double overload because the shortest text depends on the type: 0.1f gives
// 0.1 here, but widened to double it would give 0.10000000149011612.
std::string JsonNumber(float value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "null";
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and pass the test
    // against 0x20; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string JsonShownValue(const kvoui::controls::ShownValue& value) {
    switch (value.kind) {
    case kvoui::controls::ShownValue::Kind::kNumber:
        return JsonNumber(value.number);
    case kvoui::controls::ShownValue::Kind::kText:
        return JsonString(value.text);
    case kvoui::controls::ShownValue::Kind::kNone:
        break;
    }
    return "null";
}

} // namespace oxcuihost
