#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/lists/UGUIBetterList.h"

namespace quell {

// Reads UTF-8 text out of a byte buffer, forwards only: lines, "key = value" dictionaries and
// comma-separated records with quoting. Main thread only: the CSV fields live in one list shared by
// every reader.
class UGUIByteReader {
public:
    // No buffer: nothing can be read.
    UGUIByteReader() = default;
    explicit UGUIByteReader(std::vector<std::uint8_t> bytes) : mBuffer(std::move(bytes)) {}

    // The raw bytes of a text resource; no buffer when it is missing.
    static UGUIByteReader FromResource(std::string_view path);
    // The whole file; std::filesystem::filesystem_error when it cannot be read.
    static UGUIByteReader Open(const std::filesystem::path& path);

    bool canRead() const { return mBuffer && mOffset < mBuffer->size(); }

    // `count` bytes from `start`, decoded as UTF-8 (broken sequences become U+FFFD).
    static std::string ReadLine(const std::vector<std::uint8_t>& buffer, std::size_t start,
                                std::size_t count);

    // The next line without its line end; nullopt at the end. Skipping empty lines also skips the
    // control bytes that begin a line. Exactly one line-end byte is consumed.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);

    // "key = value" lines; "//" comments and lines without both parts are skipped, "\n" in a value
    // becomes a line feed, and a later key replaces an earlier one.
    std::map<std::string, std::string> ReadDictionary();

    // One record, which a quoted field may carry over several lines (a CR LF pair counts as one line
    // end here). The fields stay valid until the next ReadCSV of any reader; null at the end of the
    // data or inside an unclosed quote there.
    UGUIBetterList<std::string>* ReadCSV();

private:
    std::optional<std::string> NextLine(bool skipEmptyLines, bool pairCrLf);

    std::optional<std::vector<std::uint8_t>> mBuffer;
    std::size_t mOffset = 0;

    static UGUIBetterList<std::string> mTemp;
};

}  // namespace quell
