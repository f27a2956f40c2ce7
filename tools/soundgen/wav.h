#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

// 16-bit PCM mono RIFF/WAVE bytes, little-endian whatever the host.
std::vector<uint8_t> encode_wav(const std::vector<int16_t>& samples, int rate);

// Writes through a temporary file and a rename, so an interrupted run never leaves a
// truncated clip behind. False with `error` set when the file cannot be written.
bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                std::string& error);

}  // namespace soundgen
