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
// index is ever opened, so an address cannot reach files outside the asset root. A template,
// scene or metadata file whose JSON nests deeper than 64 levels is refused as it is parsed.
// A template already in memory (loaded before and not released) takes no frames: its handle is
// done when it is returned.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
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

// What every asynchronous asset operation reports: status, progress, the address and the error.
class AssetOperationBase {
public:
    AssetStatus Status() const { return status_; }
    bool IsDone() const { return status_ == AssetStatus::Succeeded || status_ == AssetStatus::Failed; }
    bool Succeeded() const { return status_ == AssetStatus::Succeeded; }
    float Progress() const { return progress_; }
    const std::string& Address() const { return address_; }
    const std::string& Error() const { return error_; }
    // Completes with true on success, false on failure.
    Task<bool> GetTask() const { return done_.GetTask(); }

protected:
    friend class Assets;
    explicit AssetOperationBase(std::string address) : status_(AssetStatus::Loading), address_(std::move(address)) {}
    // Loading for `frames` frames, with progress rising towards 1.
    static Task<> WaitFrames(std::shared_ptr<AssetOperationBase> op, int frames);
    // Succeeded, or Failed with the error logged after `what`; resolves the task either way.
    void Finish(bool ok, std::string error, const char* what);

    AssetStatus status_;
    float progress_ = 0;
    std::string address_;
    std::string error_;
    CompletionSource<bool> done_;
};

// One asynchronous load.
template <class T>
class AssetOperation : public AssetOperationBase {
public:
    explicit AssetOperation(std::string address) : AssetOperationBase(std::move(address)) {}
    // The asset; null until the load succeeded.
    const std::shared_ptr<const T>& Result() const { return result_; }

private:
    friend class Assets;
    std::shared_ptr<const T> result_;
};

// An asynchronous instantiate: the result is the new root object.
class InstantiateOperation : public AssetOperationBase {
public:
    explicit InstantiateOperation(std::string address) : AssetOperationBase(std::move(address)) {}
    GameObject* Result() const { return result_.Get(); }

private:
    friend class Assets;
    Ref<GameObject> result_;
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
    // Builds the object tree of a template; nullptr with an error line when it cannot: a node
    // that is no object, a missing nested template, a template that includes itself, objects
    // nested deeper than 16 levels, or more than 10000 objects and components in one tree.
    GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& address, Transform* parent = nullptr);
    // Builds a scene file's objects into the active scene (the world's scene source), under one
    // limit of objects and components for the whole scene.
    bool BuildScene(const std::string& name, std::string& error);

    // Test controls
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    int LoadFrames() const { return loadFrames_; }
    // Loads of the address (a scene's name too) fail with this error until cleared.
    void FailAddress(const std::string& address, std::string error = "forced failure");
    void ClearFailures() { failures_.clear(); }
    // Adds sprite metadata from memory (tests).
    void AddSprite(const std::string& name, int width, int height) { sprites_[name] = SpriteAsset{name, width, height}; }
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
    struct BuildRun;
    GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent, BuildRun& run);
    GameObject* Build(const Json& node, Transform* parent, const std::string& templateName, int depth,
                      std::vector<std::pair<Component*, const Json*>>& fields, BuildRun& run);
    // Counts one more object or component; false (logged once) past the limit.
    static bool Count(BuildRun& run);
    std::optional<std::string> FailureFor(const std::string& address) const;

    std::filesystem::path root_;
    std::map<std::string, Entry> index_;
    std::map<std::string, SpriteAsset> sprites_;
    std::map<std::string, AudioClipAsset> clips_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> templates_;  // parsed, cached
    std::map<std::string, std::string> failures_;                              // forced failures
    int loadFrames_ = 1;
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
    auto op = std::make_shared<AssetOperation<T>>(address);
    if constexpr (std::is_same_v<T, ObjectTemplate>) {
        auto cached = templates_.find(address);
        if (cached != templates_.end() && !FailureFor(address)) {
            op->result_ = cached->second;
            op->Finish(true, {}, "");
            return op;
        }
    }
    [](Assets* self, AssetHandle<T> op, int frames) -> Task<> {
        co_await AssetOperationBase::WaitFrames(op, frames);
        std::string error;
        op->result_ = self->LoadNow<T>(op->address_, error);
        op->Finish(op->result_ != nullptr, std::move(error), "asset load failed: ");
    }(this, op, loadFrames_)
        .Forget();
    return op;
}

}  // namespace engine
