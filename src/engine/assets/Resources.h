// The game's content, by resource path: "UI/MainMenu" is assets/UI/MainMenu.json. A path that leads nowhere throws
// AssetError. A file that is there but cannot be loaded throws ContentError, naming the innermost file that holds
// the fault: the one that it extends or embeds, if the fault is there. What is loaded is kept for the run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/assets/Composer.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

class Resources {
public:
    // Whether there is a template or table at the path.
    static bool Exists(std::string_view path);
    // A file of the content or of the asset build, by its relative name with the extension.
    static std::optional<std::filesystem::path> Locate(std::string_view file);

    // Also loads every template that it names.
    static Template LoadTemplate(std::string_view path);
    // As LoadTemplate, for a template whose user needs a T on its root: a file whose root holds none is damaged.
    template <class T>
    static Template LoadTemplateOf(std::string_view path) {
        Template loaded = LoadTemplate(path);
        if (!loaded.Root().GetComponent<T>())
            throw ContentError::Damaged(std::string(path) + ".json", "its root holds no " + std::string(TypeName<T>()));
        return loaded;
    }
    // Names the pictures of a loaded template once more, as a copy made of it long ago is about to be seen again.
    static void NamePicturesAgain(std::string_view path);
    // A template from text, for tests and tools.
    static Template ParseTemplate(std::string_view text);

    // A fresh copy of a table or record, which the caller may change.
    template <class T>
    static T Load(std::string_view path) {
        T value{};
        AsContent(path,
                  [&] { ReadValue(value, ComposeAsset(std::string(path)), ReadContext(std::string(path) + ".json")); });
        return value;
    }

    // The one copy that every caller shares.
    template <class T>
    static std::shared_ptr<const T> Share(std::string_view path) {
        std::shared_ptr<const void>& shared = SharedSlot(path, typeid(T));
        if (!shared) shared = std::make_shared<T>(Load<T>(path));
        return std::static_pointer_cast<const T>(shared);
    }

    // A file as it is written, not composed.
    static const Json& ReadJson(const std::string& path);

private:
    // Runs `load`. What it throws of a file at the path that is there is a ContentError.
    static void AsContent(std::string_view path, const std::function<void()>& load);
    static std::shared_ptr<const void>& SharedSlot(std::string_view path, std::type_index type);
};
