#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/log/QLogType.h"
#include "core/singleton/PlainSingleton.h"

namespace quell {

// Routes each line by its level to the engine's console, the local log file and a server hook.
// File lines are buffered and written about once a second by OnTick. Main thread only, but for
// the creation of the one agent.
class LogAgent : public PlainSingleton<LogAgent> {
public:
    using LogToServerCallBack = std::function<void(QLogType, const std::string& msg, bool shownOnConsole)>;
    static constexpr float OutFileWaitTime = 1.0f;
    static constexpr std::size_t kLevelCount = 8;

    // Instance() creates the agent on first use; its log file goes under the running application's
    // data folder. Existing() never creates one.

    // Writes what is buffered, closes the file and drops the agent; the next use creates a new one
    // (for a new data folder or a new run in the same process).
    static void Release();

    static inline bool IsFileRight = true;
    static inline bool IsConsoleRight = true;
    static inline bool IsToServerRight = true;
    static inline LogToServerCallBack ToServerCallBack;
    // True on players outside the desktop development platforms: no console lines, and one log
    // file per calendar day instead of one per run. Read when the agent is created.
    static inline bool IsRuntimeNoEditor = false;

    LogAgent();
    ~LogAgent();
    LogAgent(const LogAgent&) = delete;
    LogAgent& operator=(const LogAgent&) = delete;

    void Init(std::span<const std::uint32_t> initAttr, bool isFileRight, bool isConsoleRight,
              bool isToServerRight);
    void log(QLogType type, std::string_view msg);
    void SetLogOutput(QLogType type, std::initializer_list<LogOutput> outputs);
    static bool CheckOutput(std::uint32_t output, LogOutput type);

    void OnTick();
    void OutToLocalLogFile();
    void CloseFileStream();
    void EngineException(std::string_view msg);

    int MaxLogFileLen = 100;
    const std::array<std::uint32_t, kLevelCount>& logOutput() const { return m_logOutput; }
    bool hasFile() const { return m_fileStream != nullptr; }
    const std::filesystem::path& filePath() const { return filePath_; }

private:
    void OpenLogFile();

    std::unique_ptr<std::ofstream> m_fileStream;
    std::filesystem::path filePath_;
    std::array<std::uint32_t, kLevelCount> m_logOutput{};
    std::string outLogContent;
    float outLogFileTime = 0.0f;
};

}  // namespace quell
