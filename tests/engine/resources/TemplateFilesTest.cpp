/*
 * Checks templates as files: finding them under the resource root, validating them, loading them
 * through the cache, and replaying the fuzz corpus. Tests on the real resources register the
 * engine's types, while the temporary root fixture writes its own files and uses the test types.
 * The resource root and the type registry are shared by the whole process, so whatever changes the
 * root must put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/UiDrawingTypes.h"
#include "tests/engine/resources/TemplateFuzzInput.h"
#include "tests/engine/resources/TemplateTestTypes.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using quell::testing::CapturedLog;

// Only the engine's own types: the templates under resources/ must not lean on test types.
void RegisterEngineTypes() {
    // More than one test calls this in the same process, so it relies on registration being
    // repeatable.
    RegisterSceneTypes();
    RegisterUiDrawingTypes();
    EngineRuntime::RegisterEngineTypes();
}

std::string Describe(const std::vector<TemplateProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.ToString() + "\n";
    return out;
}

// The game's page and effect templates carry the game's own components; the game's tests check them.
constexpr std::array<std::string_view, 2> kGameTemplateFolders = {"UI/", "Effects/"};

TEST(TemplateFiles, EveryEngineTemplateInTheResourcesIsValid) {
    RegisterEngineTypes();
    const fs::path root = Resources::root();
    const std::string suffix(kTemplateExtension);
    std::vector<TemplateProblem> problems;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The generic form uses forward slashes on every platform, which the folder prefixes such
        // as "UI/" need in order to match.
        std::string relative = fs::relative(entry.path(), root).generic_string();
        if (!entry.is_regular_file() || !relative.ends_with(suffix)) continue;
        if (std::any_of(kGameTemplateFolders.begin(), kGameTemplateFolders.end(),
                        [&](std::string_view folder) { return relative.starts_with(folder); }))
            continue;
        // Templates are named without their extension, so "Test/CameraRig.prefab.json" is cut to
        // "Test/CameraRig" before it is validated.
        relative.resize(relative.size() - suffix.size());
        for (auto& p : ValidateTemplate(relative)) problems.push_back(std::move(p));
        ++checked;
    }
    // With a wrong or empty root the problem list would be empty too, and the test would pass
    // without having looked at anything.
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(TemplateFiles, LoadsByPathOnceAndBuildsTheTree) {
    RegisterEngineTypes();
    auto rig = Resources::LoadTemplate("Test/CameraRig");
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig, Resources::LoadTemplate("Test/CameraRig")) << "parsed once, then cached";
    EXPECT_EQ(rig->file(), "Test/CameraRig.prefab.json");
    auto copy = rig->Instantiate();
    EXPECT_EQ(copy->name(), "CameraRig(Clone)");
    auto* main = copy->FindChild("Main")->GetComponent<Camera>();
    ASSERT_TRUE(main);
    EXPECT_FLOAT_EQ(main->orthographicSize, 9.6f);
    EXPECT_EQ(main->cullingMask, 1);
    EXPECT_EQ(copy->FindChild("Main")->tag(), "MainCamera");
    auto* overlay = copy->FindChild("Overlay")->GetComponent<Camera>();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->enabled());

    auto tree = Resources::LoadTemplate("Test/RectTree");
    ASSERT_TRUE(tree);
    auto rects = tree->Instantiate();
    ASSERT_TRUE(rects->Find("Header/Title"));
    EXPECT_TRUE(rects->Find("Header/Title")->rectTransform());
}

TEST(TemplateFiles, MissingAndEscapingPathsLoadNothing) {
    CapturedLog log(LogLevel::Warning);
    // The paths are, in order, a file that does not exist, one that climbs out of the root, an
    // absolute one and an empty one. The second can lead back to a real file, so it has to be
    // refused for its form.
    for (const char* path : {"Test/Nope", "../resources/Test/CameraRig", "/Test/CameraRig", ""})
        EXPECT_FALSE(Resources::LoadTemplate(path)) << path;
    EXPECT_TRUE(log.lines.empty()) << "missing assets are the caller's to report";
    // Validation, unlike loading, does report a path it refuses, as exactly one problem.
    EXPECT_EQ(ValidateTemplate("../Test/CameraRig").size(), 1u);
}

class TemplateFilesInTempRoot : public ::testing::Test {
protected:
    void SetUp() override {
        testing_templates::RegisterTemplateTestTypes();
        // The old root has to be read before SetRoot replaces it; TearDown restores it so that
        // later tests find the real resources again.
        previous_ = Resources::root();
        fs::create_directories(dir_ / "Prefab");
        Resources::SetRoot(dir_.path());
    }
    void TearDown() override { Resources::SetRoot(previous_); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(dir_ / "Prefab" / (name + std::string(kTemplateExtension))) << text;
    }

    quell::testing::TempFolder dir_;
    fs::path previous_;
};

TEST_F(TemplateFilesInTempRoot, ABrokenTemplateLogsOneLineAndLoadsNothing) {
    // There are two problems here, an unknown component type and an unknown field on TplImage. The
    // log line spells out the first and counts the other, while ValidateTemplate returns both.
    Write("Broken",
          R"({ "name": "Broken", "components": [ { "type": "Nope" }, { "type": "TplImage", "x": 1 } ] })");
    CapturedLog log(LogLevel::Warning);
    EXPECT_FALSE(Resources::LoadTemplate("Prefab/Broken"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("Prefab/Broken.prefab.json: Broken: Nope: unknown component type"),
              std::string::npos)
        << log.lines[0].second;
    EXPECT_NE(log.lines[0].second.find("and 1 more problem"), std::string::npos) << log.lines[0].second;
    EXPECT_EQ(ValidateTemplate("Prefab/Broken").size(), 2u);
}

TEST_F(TemplateFilesInTempRoot, UnusedTemplatesLeaveTheCache) {
    Write("Small", R"({ "name": "Small" })");
    // The returned pointer is a temporary that dies with this statement, so afterwards the cache
    // alone keeps the template alive. Holding it in a shared_ptr instead would keep it from being
    // unloaded below.
    std::weak_ptr<const Template> weak = Resources::LoadTemplate("Prefab/Small");
    EXPECT_FALSE(weak.expired()) << "the cache holds it";
    Resources::UnloadUnused();
    EXPECT_TRUE(weak.expired());
}

TEST(TemplateFuzzCorpus, EverySeedRunsAndTheValidOnesInstantiate) {
    const fs::path corpus = QUELL_TEST_DIR "/../../../fuzz/corpus/template_loader";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps the bytes as they are on disk, without newline translation, so the
        // replay sees the same input as the fuzz target.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bool built =
            fuzzing::RunTemplateFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // Seeds named ok_* are there to reach instantiation; they must stay valid.
        if (entry.path().filename().string().starts_with("ok_")) {
            EXPECT_TRUE(built) << entry.path();
        }
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace engine
