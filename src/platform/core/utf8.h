#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// Bytes that are not valid UTF-8 are dropped.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace morvane
