/*
 * Routes log messages to the console, a local file and a server callback according to a bit mask
 * per message type and three global switches. Console and server output happen at once, while file
 * output collects in a buffer that OnTick writes out at intervals. The constructor sets the
 * default masks and opens the file; without an open file, the other two outputs keep working.
 * Failures are reported straight to the engine log.
 */
#include "core/log/LogAgent.h"

#include <exception>
#include <typeinfo>

#include <fmt/core.h>

#include "core/log/QLog.h"
#include "core/text/TypeName.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"

namespace quell {

namespace {
constexpr std::string_view kDoubleRunMessage = "游戏日志系统 因为游戏双开造成了文件操作异常所以不能操作文件";
}

// The flush has to happen here because the destructor only closes the stream.
void LogAgent::Release() {
    ReleaseInstance([](LogAgent& agent) { agent.OutToLocalLogFile(); });
}

LogAgent::LogAgent() {
    IsFileRight = true;
    IsConsoleRight = true;
    IsToServerRight = true;
    const std::uint32_t all = LogOutput::Console | LogOutput::File | LogOutput::ToServer;
    for (QLogType t :
         {QLogType::Info, QLogType::Warning, QLogType::Error, QLogType::Assert, QLogType::Exception})
        m_logOutput[static_cast<std::size_t>(t)] = all;
    // Engine exceptions stay off the console by default, and debug messages are not sent to the
    // server.
    m_logOutput[static_cast<std::size_t>(QLogType::EngineException)] = LogOutput::File | LogOutput::ToServer;
    m_logOutput[static_cast<std::size_t>(QLogType::Debug)] = LogOutput::Console | LogOutput::File;
    OpenLogFile();
}

// No flush here: at process exit the clock and console may already be gone. Release and the
// pause and quit flushes write what is buffered.
LogAgent::~LogAgent() {
    CloseFileStream();
}

void LogAgent::OpenLogFile() {
    engine::Application* app = engine::Application::Current();
    if (!app || app->persistentDataPath().empty()) return;  // no data folder: console only
    try {
        namespace fs = std::filesystem;
        fs::path folder = app->persistentDataPath() / "log";
        if (fs::exists(folder)) {
            int files = 0;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file()) ++files;
            // Once the folder holds the maximum number of files, the whole folder is emptied
            // rather than just the oldest file removed.
            if (files >= MaxLogFileLen) {
                fs::remove_all(folder);
                fs::create_directories(folder);
            }
        } else {
            fs::create_directories(folder);
        }
        engine::LocalDateTime now = engine::IWallClock::Current().Now();
        // With IsRuntimeNoEditor the name carries only the date, so runs on the same day append to
        // one file; otherwise it goes down to the second.
        std::string stamp = IsRuntimeNoEditor
                                ? fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day)
                                : fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month,
                                              now.day, now.hour, now.minute, now.second);
        fs::path path = folder / ("Game_" + stamp + ".log");
        auto stream = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::app | std::ios::binary);
        // A std::ofstream reports a failed open through its state, not by throwing, so this brings
        // it into the same handler as the filesystem errors.
        if (!*stream) throw std::runtime_error("cannot open " + path.string());
        if (!IsRuntimeNoEditor) engine::Log::Info("{}", path.string());
        m_fileStream = std::move(stream);
        filePath_ = std::move(path);
    } catch (const std::exception&) {
        m_fileStream.reset();
        filePath_.clear();
        // Written directly because the default mask of EngineException, used on the next line,
        // leaves out the console.
        engine::Log::Error("[Error]{}", kDoubleRunMessage);
        log(QLogType::EngineException, kDoubleRunMessage);
    }
}

// Masks are matched to message types by index. A shorter span leaves the remaining types as they
// were, and surplus entries are ignored. Turning the file switch off closes the stream, and
// turning it on again here does not reopen it.
void LogAgent::Init(std::span<const std::uint32_t> initAttr, bool isFileRight, bool isConsoleRight,
                    bool isToServerRight) {
    IsFileRight = isFileRight;
    IsConsoleRight = isConsoleRight;
    IsToServerRight = isToServerRight;
    for (std::size_t i = 0; i < initAttr.size() && i < m_logOutput.size(); ++i) m_logOutput[i] = initAttr[i];
    if (!IsFileRight) CloseFileStream();
}

// Exceptions, including one from the server callback or from a type beyond the mask table, are
// caught here and go to the engine log, not back through this method, which could fail again.
void LogAgent::log(QLogType type, std::string_view msg) {
    if (!QLog::print) return;
    try {
        if (msg.empty()) return;
        const std::uint32_t mask = m_logOutput.at(static_cast<std::size_t>(type));
        if (mask == 0) return;
        const bool console = CheckOutput(mask, LogOutput::Console);
        if (console) {
            switch (type) {
                case QLogType::Info:
                case QLogType::Debug:
                    engine::Log::Write(engine::LogLevel::Info, msg);
                    break;
                case QLogType::Warning:
                    engine::Log::Write(engine::LogLevel::Warning, msg);
                    break;
                case QLogType::Error:
                case QLogType::Assert:
                case QLogType::Exception:
                    engine::Log::Write(engine::LogLevel::Error, msg);
                    break;
                default:
                    break;
            }
        }
        // Only buffered here; the disk is touched in OutToLocalLogFile.
        if (CheckOutput(mask, LogOutput::File) && m_fileStream) {
            outLogContent.append(msg);
            outLogContent.push_back('\n');
        }
        if (CheckOutput(mask, LogOutput::ToServer) && ToServerCallBack)
            ToServerCallBack(type, std::string(msg), console);
    } catch (const std::exception& e) {
        engine::Log::Error("[Exception] Exception occurred: {}, Message: {}", DemangledName(typeid(e)),
                           e.what());
    }
}

// Replaces the mask instead of adding to it, so an empty list gives 0 and silences the type.
void LogAgent::SetLogOutput(QLogType type, std::initializer_list<LogOutput> outputs) {
    std::uint32_t mask = 0;
    for (LogOutput o : outputs) mask |= static_cast<std::uint32_t>(o);
    m_logOutput.at(static_cast<std::size_t>(type)) = mask;
}

// An output needs both its bit and its switch. The console also needs IsRuntimeNoEditor to be
// false: a mask of Console and File then yields only File when it is true.
bool LogAgent::CheckOutput(std::uint32_t output, LogOutput type) {
    const bool flag = (output & static_cast<std::uint32_t>(type)) != 0;
    switch (type) {
        case LogOutput::ToServer:
            return IsToServerRight && flag;
        case LogOutput::File:
            return IsFileRight && flag;
        case LogOutput::Console:
            return !IsRuntimeNoEditor && IsConsoleRight && flag;
        default:
            return flag;
    }
}

// Counts down by frame time and flushes on the first tick that finds the countdown at or below
// zero.
void LogAgent::OnTick() {
    if (!m_fileStream) return;
    if (outLogFileTime <= 0.0f) {
        outLogFileTime = OutFileWaitTime;
        OutToLocalLogFile();
    } else {
        outLogFileTime -= engine::Time::deltaTime();
    }
}

void LogAgent::OutToLocalLogFile() {
    if (outLogContent.empty()) return;
    std::string text;
    // Emptying the buffer before writing means that this batch is written at most once.
    text.swap(outLogContent);
    if (!m_fileStream) return;
    try {
        engine::LocalDateTime now = engine::IWallClock::Current().Now();
        // Converts to a 12-hour clock: 0 and 12 give 12, and 15 gives 3.
        int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
        *m_fileStream << fmt::format(
                             "============out log time=========={:02}:{:02}:{:02}=======================\n",
                             hour12, now.minute, now.second)
                      << text << '\n';
        // Flushing pushes the text out now, so that a write error shows in the stream state tested
        // next.
        m_fileStream->flush();
        if (!*m_fileStream) throw std::runtime_error("writing " + filePath_.string() + " failed");
    } catch (const std::exception& e) {
        outLogContent.clear();
        engine::Log::Error("[Exception]==============OutToLocalLogFile 输出日志异常了=========={}", e.what());
    }
}

void LogAgent::CloseFileStream() {
    if (!m_fileStream) return;
    m_fileStream->close();
    m_fileStream.reset();
}

void LogAgent::EngineException(std::string_view msg) {
    log(QLogType::EngineException, msg);
}

}  // namespace quell
