#pragma once
// What every fuzz target shares: a quiet log (a reader's warnings on every input would be most of the
// run) and a folder of its own, made once, for the readers that take a file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/image.h"

namespace fuzz {

inline void quietLog() {
  static const bool once = [] {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)once;
}

/// A folder of this process's own, removed at exit.
inline const std::filesystem::path& folder() {
  static const std::filesystem::path made = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumblebox-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    std::filesystem::path path = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder(), ec);
    });
    return path;
  }();
  return made;
}

inline void writeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Decodes two broken pictures, so that the decoders' one-time allocations (the first error's buffer of
/// the thread) are made before any input is measured for leaks.
inline void warmUpPictureDecoders() {
  static const bool once = [] {
    const uint8_t jpeg[] = {0xff, 0xd8, 0xff, 0xc0, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0, 0xff, 0xd9};
    const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,   0,   0,   13, 'I', 'H', 'D',
                           'R',  0,   0,   0,   1,    0,    0,    0,    1,   8,   6,   0,  0,   0,   0,
                           0,    0,   0,   0,   0,    0,    0,    'I',  'E', 'N', 'D', 0,  0,   0,   0};
    engine::Image::decode(jpeg);
    engine::Image::decode(png);
    return true;
  }();
  (void)once;
}

inline std::string_view text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
