// Loads all the shipped content, so that a slip in a rarely seen screen or effect is found without playing to it.
#include <set>

#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class ShippedContentTest : public EngineTest {
protected:
    static std::set<std::string> ResourcePaths() {
        const fs::path root = ShippedAssetFolders().front();
        std::set<std::string> paths;
        for (const fs::path file : fs::recursive_directory_iterator(root))
            if (file.extension() == ".json") paths.insert(file.lexically_relative(root).replace_extension());
        return paths;
    }

    static void CollectBases(const Json& json, std::set<std::string>& bases) {
        if (json["extends"].IsString()) bases.insert(json["extends"].AsString());
        if (json.IsArray())
            for (const Json& item : json.Items()) CollectBases(item, bases);
        if (json.IsObject())
            for (const Json::Member& member : json.Members()) CollectBases(member.value, bases);
    }

    // Tables and other records are checked by the tests of the code that gives them a type.
    static bool IsTemplate(const std::string& path) {
        const Json& json = Resources::ReadJson(path);
        if (json["extends"].IsString() && IsTemplate(json["extends"].AsString())) return true;
        return json.IsObject() && std::ranges::any_of(json.Members(), [](const Json::Member& member) {
                   return member.key == "children" || ComponentType::Find(member.key);
               });
    }
};

TEST_F(ShippedContentTest, EveryTemplateLoads) {
    const std::set<std::string> paths = ResourcePaths();
    // A base may leave blanks, and is checked as part of what extends it.
    std::set<std::string> bases;
    for (const std::string& path : paths) CollectBases(Resources::ReadJson(path), bases);

    int loaded = 0;
    for (const std::string& path : paths) {
        try {
            if (bases.contains(path) || !IsTemplate(path)) continue;
            Resources::LoadTemplate(path);
            ++loaded;
        } catch (const AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(loaded, 0);
}

}  // namespace
