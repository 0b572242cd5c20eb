#pragma once
// Addressable assets over the shipped data folder.
//
// Addresses come from the files under the asset root:
//   name.prefab.json   an object template, address "name"
//   name.scene.json    a scene, address "name"
//   *.sprites.json     sprite metadata: {"sprite name": [width, height], ...}
//   *.clips.json       audio clip metadata: {"clip name": lengthSeconds, ...}
//   anything else      a text asset, by file name without extension ("Table_Map"), by its path
//                      from the root ("data/Table_Map.json") and by that path without extension.
// Loads are asynchronous: a handle is Loading for a number of frames (1 by default; tests set
// more) and then Succeeded or Failed with an error naming the address. Nothing outside the
// index is ever opened, so an address cannot reach files outside the asset root.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

namespace engine {

enum class AssetStatus { None, Loading, Succeeded, Failed };

struct TextAsset {
    std::string name;
    std::string text;
};

struct ObjectTemplate {
    std::string name;
    Json data;  // the root node
};

struct SpriteAsset {
    std::string name;
    int width = 0;
    int height = 0;
};

struct AudioClipAsset {
    std::string name;
    float length = 0;  // seconds
};

// One asynchronous load.
template <class T>
class AssetOperation {
public:
    AssetStatus Status() const { return status_; }
    bool IsDone() const { return status_ == AssetStatus::Succeeded || status_ == AssetStatus::Failed; }
    bool Succeeded() const { return status_ == AssetStatus::Succeeded; }
    float Progress() const { return progress_; }
    const std::string& Address() const { return address_; }
    const std::string& Error() const { return error_; }
    // The asset; null until the load succeeded.
    const std::shared_ptr<const T>& Result() const { return result_; }
    // Completes with true on success, false on failure.
    Task<bool> GetTask() const { return done_.GetTask(); }

private:
    friend class Assets;
    AssetStatus status_ = AssetStatus::None;
    float progress_ = 0;
    std::string address_;
    std::string error_;
    std::shared_ptr<const T> result_;
    CompletionSource<bool> done_;
};

// An asynchronous instantiate: the result is the new root object.
class InstantiateOperation {
public:
    AssetStatus Status() const { return status_; }
    bool IsDone() const { return status_ == AssetStatus::Succeeded || status_ == AssetStatus::Failed; }
    bool Succeeded() const { return status_ == AssetStatus::Succeeded; }
    float Progress() const { return progress_; }
    const std::string& Address() const { return address_; }
    const std::string& Error() const { return error_; }
    GameObject* Result() const { return result_.Get(); }
    Task<bool> GetTask() const { return done_.GetTask(); }

private:
    friend class Assets;
    AssetStatus status_ = AssetStatus::None;
    float progress_ = 0;
    std::string address_;
    std::string error_;
    Ref<GameObject> result_;
    CompletionSource<bool> done_;
};

template <class T>
using AssetHandle = std::shared_ptr<AssetOperation<T>>;
using InstantiateHandle = std::shared_ptr<InstantiateOperation>;

class Assets {
public:
    explicit Assets(std::filesystem::path root);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    static Assets* Current();

    const std::filesystem::path& Root() const { return root_; }
    bool Exists(const std::string& address) const;
    std::vector<std::string> TemplateNames() const;

    // Asynchronous loads (T is TextAsset, ObjectTemplate, SpriteAsset or AudioClipAsset).
    template <class T>
    AssetHandle<T> LoadAsync(const std::string& address);
    InstantiateHandle InstantiateAsync(const std::string& address, Transform* parent = nullptr);
    // Drops the cached asset; later loads read it again.
    void Release(const std::string& address);

    // Synchronous forms, for start-up code and tests.
    std::optional<std::string> ReadText(const std::string& address) const;
    std::shared_ptr<const ObjectTemplate> GetTemplate(const std::string& address);
    std::optional<SpriteAsset> GetSprite(const std::string& name) const;
    std::optional<AudioClipAsset> GetAudioClip(const std::string& name) const;
    // Builds the object tree of a template; nullptr with an error line when it cannot.
    GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& address, Transform* parent = nullptr);
    // Builds a scene file's objects into the active scene (the world's scene source).
    bool BuildScene(const std::string& name, std::string& error);

    // Test controls
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    int LoadFrames() const { return loadFrames_; }
    void FailAddress(const std::string& address, std::string error = "forced failure");
    void ClearFailures() { failures_.clear(); }
    // Adds a template from memory (tests).
    void AddTemplate(const std::string& address, Json data);

private:
    struct Entry {
        std::filesystem::path file;
        enum class Kind { Text, Template, Scene } kind;
    };
    void Index();
    void AddAddress(const std::string& address, const Entry& entry, bool warnOnClash);
    const Entry* Find(const std::string& address) const;
    // The asset, loaded now; empty with an error when it cannot be.
    template <class T>
    std::shared_ptr<const T> LoadNow(const std::string& address, std::string& error);
    GameObject* Build(const Json& node, Transform* parent, const std::string& templateName, int depth,
                      std::vector<std::pair<Component*, const Json*>>& fields, bool& ok);
    std::optional<std::string> FailureFor(const std::string& address) const;

    std::filesystem::path root_;
    std::map<std::string, Entry> index_;
    std::map<std::string, SpriteAsset> sprites_;
    std::map<std::string, AudioClipAsset> clips_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> templates_;  // parsed, cached
    std::map<std::string, std::string> failures_;                              // forced failures
    int loadFrames_ = 1;
    Assets* previous_;
};

template <>
std::shared_ptr<const TextAsset> Assets::LoadNow<TextAsset>(const std::string&, std::string&);
template <>
std::shared_ptr<const ObjectTemplate> Assets::LoadNow<ObjectTemplate>(const std::string&, std::string&);
template <>
std::shared_ptr<const SpriteAsset> Assets::LoadNow<SpriteAsset>(const std::string&, std::string&);
template <>
std::shared_ptr<const AudioClipAsset> Assets::LoadNow<AudioClipAsset>(const std::string&, std::string&);

template <class T>
AssetHandle<T> Assets::LoadAsync(const std::string& address) {
    auto op = std::make_shared<AssetOperation<T>>();
    op->address_ = address;
    op->status_ = AssetStatus::Loading;
    [](Assets* self, AssetHandle<T> op, int frames) -> Task<> {
        for (int i = 0; i < frames; ++i) {
            op->progress_ = static_cast<float>(i) / static_cast<float>(frames);
            co_await NextFrame();
        }
        std::string error;
        op->result_ = self->LoadNow<T>(op->address_, error);
        op->progress_ = 1;
        if (op->result_) {
            op->status_ = AssetStatus::Succeeded;
            op->done_.TrySetResult(true);
        } else {
            op->error_ = error;
            op->status_ = AssetStatus::Failed;
            Log::Error(Str("asset load failed: ", error));
            op->done_.TrySetResult(false);
        }
    }(this, op, loadFrames_)
        .Forget();
    return op;
}

}  // namespace engine
