/*
 * Turns a tab-separated sheet into one block of cleaned cells plus offsets, and answers text
 * lookups from it. read_sheets looks for a parsed Sheet first by the file's size and time, then by
 * its contents, and parses only when both fail; the two static tables behind this are shared by
 * all instances and each has its own mutex. A lookup goes from the key through find_row to a place
 * in order, then through cell and raw_cell to the bytes. column_ belongs to the pair of sheet_ and
 * language_, so it is worked out again whenever either changes.
 */
#include "platform/localization.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>

namespace platform {
namespace {

// Removes the line's carriage returns and, in a text, turns "\n", "\t" and "\\" into their
// characters, in place; returns the new end. Both only shorten the cell.
char* clean_cell(char* at, const char* from, const char* to, bool text) {
  // The write place never passes the read place, so the output may lie in the same buffer as the
  // input, as it does in read_sheets.
  char* begin = at;
  for (const char* c = from; c != to; ++c)
    if (*c != '\r') *at++ = *c;
  // Keys stop here: a backslash in a key stays as written.
  if (!text) return at;
  char* out = begin;
  for (char* c = begin; c != at; ++c) {
    // A backslash that ends the cell, or stands before another character, is kept. The pair is
    // consumed together, so two backslashes and an "n" give one backslash and an "n", not a line
    // break.
    if (*c == '\\' && c + 1 != at) {
      const char n = c[1];
      if (n == 'n' || n == 't' || n == '\\') {
        *out++ = n == 'n' ? '\n' : n == 't' ? '\t' : '\\';
        ++c;
        continue;
      }
    }
    *out++ = *c;
  }
  return out;
}

}  // namespace

// Starts with an empty Sheet, so sheet_ is never null: before any read, lookups find no row and
// text returns the key.
TsvLocalization::TsvLocalization(std::filesystem::path dir, DebugLog& log, std::string device_language)
    : dir_(std::move(dir)), log_(log), device_language_(std::move(device_language)), sheet_(std::make_shared<Sheet>()) {
  column_ = column_of(language_);
}

// sheet_, column_ and read_ change only on success, so a failed read leaves the earlier sheet in
// use.
bool TsvLocalization::read_sheets(std::string_view name) {
  // Several components ask for the same sheets at start-up; they are read once.
  if (!read_.empty() && read_ == name) return true;
  const auto path = dir_ / (std::string(name) + ".tsv");
  // A file whose size and time of writing are those of one read earlier, and which was written well
  // before that reading, still holds what was read: its sheet is taken without reading it again.
  // A file written within the last seconds is read in full, as a second writing could keep its time.
  static std::mutex seen_guard;
  struct Seen {
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    std::shared_ptr<const Sheet> sheet;
  };
  static std::map<std::string, Seen, std::less<>> seen;
  std::error_code size_error, time_error;
  const std::uintmax_t size_on_disk = std::filesystem::file_size(path, size_error);
  const auto written = std::filesystem::last_write_time(path, time_error);
  const bool stated = !size_error && !time_error;
  if (stated) {
    const std::lock_guard<std::mutex> lock(seen_guard);
    // Both size and time must match; a difference in either leads to a full read.
    if (auto it = seen.find(path.string()); it != seen.end() && it->second.size == size_on_disk && it->second.written == written) {
      sheet_ = it->second.sheet;
      column_ = column_of(language_);
      read_ = std::string(name);
      return true;
    }
  }
  // Stores sheet_ as it stands when called, so each call must come after sheet_ is set. The size
  // and time were taken before the file was opened.
  const auto remember = [&] {
    if (!stated || written > std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2)) return;
    const std::lock_guard<std::mutex> lock(seen_guard);
    seen.insert_or_assign(path.string(), Seen{size_on_disk, written, sheet_});
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log_.log("Localization: cannot read " + path.string());
    return false;
  }
  // The file is read whole and its cells cleaned where they stand: no copy of a line or a cell.
  std::string buf;
  // A failed size query gives -1 and leaves buf empty, which is reported as an empty sheet. A read
  // that comes up short is cut to the bytes that arrived.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    buf.resize(static_cast<std::size_t>(size));
    in.read(buf.data(), size);
    buf.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (buf.empty()) {
    log_.log("Localization: empty sheet " + path.string());
    return false;
  }
  // A file read before with the same contents is not parsed again.
  static std::mutex guard;
  static std::map<std::pair<std::string, std::size_t>, std::shared_ptr<const Sheet>> parsed;
  // Taken before parsing, since clean_cell overwrites buf in place.
  const std::pair<std::string, std::size_t> key{path.string(), std::hash<std::string_view>{}(buf) ^ buf.size()};
  {
    const std::lock_guard<std::mutex> lock(guard);
    if (auto it = parsed.find(key); it != parsed.end()) {
      sheet_ = it->second;
      column_ = column_of(language_);
      read_ = std::string(name);
      remember();
      return true;
    }
  }
  char* const base = buf.data();
  const char* const end = base + buf.size();
  const char* line = base;
  const char* line_end = std::find(line, end, '\n');
  std::vector<std::string> languages;
  // The header's first cell, above the keys, is skipped. The language names are copied out because
  // the rows are later written over the header's bytes.
  for (const char* c = line;;) {
    const char* tab = std::find(c, line_end, '\t');
    if (c != line) {
      std::string cell(c, tab);
      std::erase(cell, '\r');
      languages.push_back(std::move(cell));
    }
    if (tab == line_end) break;
    c = tab + 1;
  }
  // Columns per row with the key: a header of key, English and Russian gives a width of 3.
  const std::size_t width = languages.size() + 1;
  std::vector<std::uint32_t> starts;
  starts.reserve(static_cast<std::size_t>(std::count(line_end, end, '\n') + 1) * width + 1);
  char* out = base;
  while (line_end != end) {
    line = line_end + 1;
    line_end = std::find(line, end, '\n');
    // Skips blank lines and comment lines. The empty piece after a final line break is also
    // dropped here, before *line could read past the end.
    if (line == line_end || *line == '#') continue;
    std::size_t cells = 0;
    for (const char* c = line;; ++cells) {
      const char* tab = std::find(c, line_end, '\t');
      // Cells past the last language are dropped, as are missing ones left empty.
      if (cells < width) {
        starts.push_back(static_cast<std::uint32_t>(out - base));
        out = clean_cell(out, c, tab, cells > 0);
      }
      if (tab == line_end) break;
      c = tab + 1;
    }
    // Pads a short row so that each row has exactly width starts. With a width of 3, a first row
    // of "play" and "Play" gives starts 0, 4 and 8, the third cell being empty; the next row
    // begins at 8 too.
    for (++cells; cells < width; ++cells) starts.push_back(static_cast<std::uint32_t>(out - base));
  }
  // One closing offset gives the last cell its end, as raw_cell reads starts[k + 1].
  starts.push_back(static_cast<std::uint32_t>(out - base));
  buf.resize(static_cast<std::size_t>(out - base));

  auto sheet = std::make_shared<Sheet>();
  sheet->languages = std::move(languages);
  sheet->cells = std::move(buf);
  sheet->starts = std::move(starts);
  // Set before the sorting because row_count and raw_cell read through sheet_; the local pointer
  // still allows the rest to be filled in.
  sheet_ = sheet;
  // By key; of a key listed twice, the later row stands.
  auto& order = sheet->order;
  order.resize(row_count(true));
  for (std::size_t r = 0; r < order.size(); ++r) order[r] = static_cast<std::uint32_t>(r);
  // Stability keeps rows of equal key in file order, so the last of a run is the later row. Keys
  // b, a, b in rows 0, 1, 2 sort to 1, 0, 2, and the loop below keeps 1 and 2.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return raw_cell(a, 0) < raw_cell(b, 0); });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + 1 < order.size() && raw_cell(order[i], 0) == raw_cell(order[i + 1], 0)) continue;
    order[kept++] = order[i];
  }
  order.resize(kept);
  // The views point into sheet->cells, so that string must not change or move from here on.
  sheet->by_key.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) sheet->by_key.emplace(raw_cell(order[i], 0), static_cast<std::uint32_t>(i));
  column_ = column_of(language_);
  {
    const std::lock_guard<std::mutex> lock(guard);
    // Shared only once it is complete. If another thread stored the same key first, emplace keeps
    // that entry and this instance goes on with its own sheet.
    parsed.emplace(key, sheet_);
  }
  remember();
  read_ = std::string(name);
  return true;
}

// Counts languages only, so a text's cell is at this value plus one; an unknown language gives
// languages.size().
std::size_t TsvLocalization::column_of(std::string_view language) const {
  const auto& all = sheet_->languages;
  return static_cast<std::size_t>(std::find(all.begin(), all.end(), language) - all.begin());
}

// The column is set before the event, so a listener that calls text already gets the new language.
void TsvLocalization::set_language(std::string_view language) {
  language_ = std::string(language);
  column_ = column_of(language_);
  language_changed.publish();
}

// starts holds rows times width plus one offsets: 10 of them at a width of 3 make 3 rows. The
// count by order is smaller when keys repeat.
std::size_t TsvLocalization::row_count(bool in_file) const {
  if (!in_file) return sheet_->order.size();
  return sheet_->starts.empty() ? 0 : (sheet_->starts.size() - 1) / (sheet_->languages.size() + 1);
}

// Takes a row in file order and checks no bounds; the view lasts as long as the Sheet.
std::string_view TsvLocalization::raw_cell(std::size_t file_row, std::size_t column) const {
  const std::size_t k = file_row * (sheet_->languages.size() + 1) + column;
  return std::string_view(sheet_->cells).substr(sheet_->starts[k], sheet_->starts[k + 1] - sheet_->starts[k]);
}

// Takes a place in order, such as find_row returns, not a file row.
std::string_view TsvLocalization::cell(std::size_t row, std::size_t column) const {
  return raw_cell(sheet_->order[row], column);
}

std::size_t TsvLocalization::find_row(std::string_view key) const {
  const auto it = sheet_->by_key.find(key);
  return it != sheet_->by_key.end() ? it->second : sheet_->order.size();
}

// An unknown key, a language the sheet lacks and an empty cell all count as no text. Each language
// and key pair is logged once per instance, so repeated drawing does not fill the log.
std::string TsvLocalization::text(std::string_view key) {
  const std::size_t row = find_row(key);
  const std::size_t col = column_;
  if (row < row_count() && col < sheet_->languages.size() && !cell(row, col + 1).empty()) return std::string(cell(row, col + 1));
  const std::string report = language_ + "/" + std::string(key);
  if (reported_.insert(report).second) log_.log("Localization: no text for " + report);
  return std::string(key);
}

// Looks up the given language rather than column_, and logs nothing.
bool TsvLocalization::has_text(std::string_view key, std::string_view language) const {
  const std::size_t row = find_row(key);
  if (row == row_count()) return false;
  const auto col = static_cast<std::size_t>(std::find(sheet_->languages.begin(), sheet_->languages.end(), language) - sheet_->languages.begin());
  return col < sheet_->languages.size() && !cell(row, col + 1).empty();
}

// Gives the keys in sorted order, each once.
std::vector<std::string> TsvLocalization::keys() const {
  std::vector<std::string> out;
  for (std::size_t r = 0; r < row_count(); ++r) out.emplace_back(cell(r, 0));
  return out;
}

}  // namespace platform
