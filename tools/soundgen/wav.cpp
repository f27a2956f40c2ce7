/*
 * Builds a WAV clip in memory and puts byte buffers on disk. encode_wav appends a 44-byte header,
 * then the samples, through the little-endian helpers. write_file takes bytes of any content, so
 * only a caller connects the two.
 */
#include "wav.h"

#include <fstream>
#include <system_error>

namespace soundgen {

namespace {
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// The array size rejects literals that aren't four characters long; the loop drops the NUL.
void tag(std::vector<uint8_t>& b, const char (&t)[5]) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}
}  // namespace

std::vector<uint8_t> encode_wav(const std::vector<int16_t>& samples, int rate) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + data_bytes);
  tag(b, "RIFF");
  // Counts the bytes after this field: three samples give 36 + 6 = 42.
  put32(b, 36 + data_bytes);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<uint32_t>(rate));
  // Bytes per second, tied to the block size and bit depth below.
  put32(b, static_cast<uint32_t>(rate) * 2);
  put16(b, 2);
  put16(b, 16);
  tag(b, "data");
  put32(b, data_bytes);
  for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));
  return b;
}

bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                std::string& error) {
  std::filesystem::path tmp = path;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot open " + tmp.string() + " for writing";
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so the next check also catches late write errors.
    out.close();
    if (!out) {
      error = "cannot write " + tmp.string();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot move " + tmp.string() + " to " + path.string() + ": " + ec.message();
    // Reuses ec, so the message must be built first.
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace soundgen
