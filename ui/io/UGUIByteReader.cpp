/*
 * A reader owns its bytes and an offset that only moves forward. ReadLine, ReadDictionary and
 * ReadCSV all take their lines from NextLine, so calls on one reader may be mixed and each goes on
 * where the last one stopped. NextLine cuts the bytes at a line end and has the static ReadLine
 * decode them. ReadCSV collects its fields in the shared mTemp and returns a pointer to it.
 */
#include "ui/io/UGUIByteReader.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <utf8.h>

#include "engine/resources/Resources.h"

namespace quell {

namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kLf = 10;

// The search resumes after the inserted text, so a replacement is not matched again: four quotes
// in a row, with pairs turned into one, end as two. `from` must not be empty, since an empty
// string matches everywhere.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Looks for the two characters backslash and n, not for a real line feed.
std::string WithLineFeeds(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    return text;
}

std::string Unquoted(std::string text) {
    ReplaceAll(text, "\"\"", "\"");
    return text;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

UGUIBetterList<std::string> UGUIByteReader::mTemp;

UGUIByteReader UGUIByteReader::FromResource(std::string_view path) {
    std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::LoadBytes(path);
    return bytes ? UGUIByteReader(std::move(*bytes)) : UGUIByteReader();
}

UGUIByteReader UGUIByteReader::Open(const std::filesystem::path& path) {
    // Opening at the end makes tellg give the size; the seek back to 0 must then come before the
    // read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        throw std::filesystem::filesystem_error("cannot open the file", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    const std::streamsize size = file.tellg();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::filesystem::filesystem_error("cannot read the file", path,
                                                std::make_error_code(std::errc::io_error));
    }
    return UGUIByteReader(std::move(bytes));
}

std::string UGUIByteReader::ReadLine(const std::vector<std::uint8_t>& buffer, std::size_t start,
                                     std::size_t count) {
    // Both values are clamped to the buffer: with 10 bytes, start 8 and count 5 yield the last 2
    // bytes.
    start = std::min(start, buffer.size());
    count = std::min(count, buffer.size() - start);
    const std::string raw(buffer.begin() + static_cast<std::ptrdiff_t>(start),
                          buffer.begin() + static_cast<std::ptrdiff_t>(start + count));
    if (utf8::is_valid(raw.begin(), raw.end())) return raw;
    std::string fixed;
    utf8::replace_invalid(raw.begin(), raw.end(), std::back_inserter(fixed));
    return fixed;
}

std::optional<std::string> UGUIByteReader::ReadLine(bool skipEmptyLines) {
    return NextLine(skipEmptyLines, false);
}

std::optional<std::string> UGUIByteReader::NextLine(bool skipEmptyLines, bool pairCrLf) {
    if (!mBuffer) return std::nullopt;
    const std::vector<std::uint8_t>& buffer = *mBuffer;
    const std::size_t max = buffer.size();
    // Line ends are below 32 too, so this passes over whole empty lines; a space is 32 and stays.
    if (skipEmptyLines)
        while (mOffset < max && buffer[mOffset] < 32) ++mOffset;
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    std::size_t end = mOffset;
    while (end < max && buffer[end] != kCr && buffer[end] != kLf) ++end;
    std::string line = ReadLine(buffer, mOffset, end - mOffset);
    // Steps over the line-end byte. After a last line without one, the offset is one past the
    // size, which canRead and the check above both take as the end.
    mOffset = end + 1;
    // Unpaired, the LF would start the next line: harmless when empty lines are skipped, but an
    // extra empty line inside a quoted CSV field.
    if (pairCrLf && end < max && buffer[end] == kCr && mOffset < max && buffer[mOffset] == kLf) ++mOffset;
    return line;
}

std::map<std::string, std::string> UGUIByteReader::ReadDictionary() {
    std::map<std::string, std::string> dict;
    while (canRead()) {
        std::optional<std::string> line = ReadLine();
        if (!line) break;
        if (line->starts_with("//")) continue;
        // At most two parts, empty ones dropped: leading "=" give no key, and the value is what
        // follows the first "=" after the key.
        const std::size_t keyStart = line->find_first_not_of('=');
        if (keyStart == std::string::npos) continue;
        const std::size_t split = line->find('=', keyStart);
        // `a=b=c` stores `b=c` under `a`. `a=` is skipped, but `a= ` with a space passes this test
        // and stores an empty value, as trimming comes later.
        if (split == std::string::npos || split + 1 >= line->size()) continue;
        const std::string key = Trimmed(std::string_view(*line).substr(keyStart, split - keyStart));
        dict[key] = WithLineFeeds(Trimmed(std::string_view(*line).substr(split + 1)));
    }
    return dict;
}

// Scans a line with wordStart at the beginning of the current field. For `a,"b,c",d` the first
// comma adds `a`, the quote moves wordStart to 3, the comma inside is passed over, the closing
// quote adds `b,c`, and the rest after the loop is `d`.
UGUIBetterList<std::string>* UGUIByteReader::ReadCSV() {
    mTemp.Clear();
    std::string line;
    bool insideQuotes = false;
    std::size_t wordStart = 0;
    while (canRead()) {
        if (insideQuotes) {
            // Empty lines are kept here because they belong to the quoted field; between records
            // they are skipped.
            std::optional<std::string> next = NextLine(false, true);
            if (!next) return nullptr;
            line += '\n';
            line += WithLineFeeds(std::move(*next));
        } else {
            std::optional<std::string> next = NextLine(true, true);
            if (!next) return nullptr;
            // Escapes become line feeds only after the data is cut into lines, so they do not end
            // the record.
            line = WithLineFeeds(std::move(*next));
            wordStart = 0;
        }

        const std::size_t max = line.size();
        for (std::size_t i = wordStart; i < max; ++i) {
            const char ch = line[i];
            if (ch == ',') {
                if (!insideQuotes) {
                    mTemp.Add(line.substr(wordStart, i - wordStart));
                    wordStart = i + 1;
                }
            } else if (ch == '"') {
                if (!insideQuotes) {
                    wordStart = i + 1;
                    insideQuotes = true;
                } else if (i + 1 >= max) {
                    mTemp.Add(Unquoted(line.substr(wordStart, i - wordStart)));
                    return &mTemp;
                } else if (line[i + 1] == '"') {
                    ++i;  // an escaped quote
                } else {
                    mTemp.Add(Unquoted(line.substr(wordStart, i - wordStart)));
                    insideQuotes = false;
                    if (line[i + 1] == ',') {
                        ++i;
                        wordStart = i + 1;
                    }
                }
            }
        }

        if (wordStart >= max) return &mTemp;
        // The quote is still open: the next line is appended and the scan restarts at wordStart.
        // Escaped quotes are still doubled in `line`, so the second pass reads them the same way.
        if (insideQuotes) continue;
        mTemp.Add(line.substr(wordStart));
        return &mTemp;
    }
    return nullptr;
}

}  // namespace quell
