#include "content/ContentPack.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Bases = std::map<std::string, std::vector<std::string>>;

// The classes of the game's folders with their direct bases, read from their headers.
Bases ClassesIn(const std::vector<std::string>& folders) {
    Bases bases;
    const std::regex declaration(R"((?:^|\n)(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{)");
    const std::regex access(R"(^\s*(?:public|protected|private)?\s*)");
    for (const std::string& folder : folders) {
        const std::filesystem::path root = std::filesystem::path(ZAD_TEST_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
                std::vector<std::string>& list = bases[(*it)[1]];
                std::stringstream parents((*it)[2].str());
                for (std::string parent; std::getline(parents, parent, ',');) {
                    parent = std::regex_replace(parent, access, "");
                    parent = parent.substr(0, parent.find('<'));
                    while (!parent.empty() && std::isspace(static_cast<unsigned char>(parent.back())))
                        parent.pop_back();
                    if (parent.rfind("engine::", 0) == 0) parent = parent.substr(8);
                    list.push_back(parent);
                }
            }
        }
    }
    return bases;
}

// Every class that derives, however far down, from the engine's component base.
std::set<std::string> ComponentClasses(const Bases& bases) {
    std::function<bool(const std::string&, int)> isComponent = [&](const std::string& name, int depth) {
        if (name == "Component" || name == "ui::OnScreenControl" || name == "SceneSingleton") return true;
        if (depth > 16) return false;
        auto found = bases.find(name);
        if (found == bases.end()) return false;
        for (const std::string& parent : found->second)
            if (isComponent(parent, depth + 1)) return true;
        return false;
    };
    std::set<std::string> out;
    for (const auto& [name, parents] : bases)
        if (isComponent(name, 0)) out.insert(name);
    return out;
}

std::string ClassName(const engine::Component& component) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(component).name();
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos)
        name = name.substr(colons + 2);
    return name;
}

// Component classes no scene of the pack holds, each with its reason: made by the code as it runs, or
// waiting for work still to come.
const std::map<std::string, std::string>& NotPlaced() {
    static const std::map<std::string, std::string> list = {
#include "tests/content/NotPlaced.inc"
    };
    return list;
}

void Collect(const engine::Object& object, std::set<std::string>& placed) {
    for (const auto& component : object.Components())
        placed.insert(ClassName(*component));
    for (engine::Transform* child : object.transform.Children())
        Collect(child->GetObject(), placed);
}

// What the pack places as a desktop or as a phone runs it: boots to the title (the hub and the hero
// with it), builds every scene in turn and makes one of every template.
std::set<std::string> PlacedClasses(bool phone) {
    engine::Application::SetMobilePlatformForTests(phone);
    SaveData::current(nullptr);
    std::set<std::string> placed;
    {
        TestWorld world;
        content::RegisterContent(world.runtime);
        auto collectAll = [&] {
            for (engine::Object* object : world.runtime.AllObjects(true))
                Collect(*object, placed);
        };
        engine::SceneManager& scenes = world.runtime.Scenes();
        scenes.LoadScene(content::ResetScene);
        for (float t = 0.0f; t < 6.0f && scenes.ActiveScene()->Name() != content::TitleScene;
             t += world.frameSeconds) {
            world.Step(world.frameSeconds);
            collectAll();
        }
        for (int i = 0; i < scenes.SceneCountInBuild(); ++i) {
            const std::string name = scenes.NameOfBuildIndex(i);
            if (name == "Test" || name == content::ResetScene) continue;
            scenes.LoadScene(name);
            // Some mark what other builds remove and go at once.
            world.StepFrames(1);
            collectAll();
            world.StepFrames(2);
            collectAll();
        }
        for (const std::string& name : content::TemplateNames())
            if (engine::Object* made = world.runtime.Instantiate(name)) Collect(*made, placed);
    }
    engine::Application::SetMobilePlatformForTests(std::nullopt);
    SaveData::current(nullptr);
    return placed;
}

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        placed = PlacedClasses(false);
        const std::set<std::string> phone = PlacedClasses(true);
        placed.insert(phone.begin(), phone.end());
        // A base class stands wherever a class derived from it does.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [name, parents] : bases)
                if (placed.count(name))
                    for (const std::string& parent : parents)
                        grew |= placed.insert(parent).second;
        }
    }

    // Every component class of every game folder.
    std::set<std::string> PieceClasses() const { return ComponentClasses(bases); }

    const Bases bases = ClassesIn({"foundation", "player", "world", "npc", "items", "quests", "tower",
                                   "puzzles", "bosses", "activities", "screens", "cinematics"});
    std::set<std::string> placed;
};

TEST_F(PlacementTest, EveryComponentClassStandsInSomeScene) {
    const std::set<std::string> classes = PieceClasses();
    ASSERT_GT(classes.size(), 100u) << "the headers were not found under " << ZAD_TEST_SOURCE_DIR;
    std::string missing;
    for (const std::string& name : classes)
        if (!placed.count(name) && !NotPlaced().count(name)) missing += " " + name;
    EXPECT_EQ(missing, "") << "component classes placed in no scene and not on the explicit list";
}

// The list stays short and true: a class that has found its place comes off it, a renamed one too.
TEST_F(PlacementTest, TheNotPlacedListNamesOnlyUnplacedClasses) {
    const std::set<std::string> classes = PieceClasses();
    std::string stale;
    for (const auto& [name, reason] : NotPlaced()) {
        EXPECT_FALSE(reason.empty()) << name;
        if (placed.count(name) || !classes.count(name)) stale += " " + name;
    }
    EXPECT_EQ(stale, "") << "on the not-placed list, but placed or unknown";
}

} // namespace
