/*
 * Turns a folder of asset files into addresses and builds live objects from them. The constructor
 * indexes the folder once and offers itself to the World as its scene source; loads then go by
 * address, and parsed templates are cached. Instantiating runs in two passes: Build creates the
 * object tree and collects component fields, then the fields are applied once the tree exists. A
 * BuildRun carries the budget, the include chain and the failure flag through the recursion, and a
 * scene shares one across its objects.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Files.h"
#include "engine/assets/Fields.h"
#include "engine/core/Layers.h"
#include "engine/base/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

namespace engine {

// One instantiate (or one scene): what it has built and the templates it is inside.
struct Assets::BuildRun {
    std::string root;                    // the template or scene asked for
    std::vector<std::string> including;  // nested templates from the root down to the node built
    int built = 0;                       // objects and components so far
    // Cleared by a failure that must discard the whole tree. Warnings, such as for an unknown
    // component type, leave it set.
    bool ok = true;
};

namespace {
constexpr int MaxTemplateDepth = 16;  // object levels of one tree, nested templates included
constexpr int MaxJsonDepth = JsonLimits::DefaultDepth;  // arrays and objects inside one another in one file
constexpr int MaxBuilt = 10000;       // objects and components one instantiate or scene may build

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size is tested first, because the subtraction would wrap around for a text shorter than
    // the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    FileText read = ReadFileText(file);
    // A file that is absent gives nothing without a log line, so the caller has to report it;
    // other read failures are logged here.
    if (read.status == FileText::Status::Read) return std::move(read.text);
    if (read.status != FileText::Status::Absent) Log::Error(Str("asset file ", file.string(), " ", read.error, "; not read"));
    return std::nullopt;
}

// An asset file's JSON; nothing with the cause in `error` when it is unreadable or nests deeper
// than MaxJsonDepth (what lies below the bound is never built).
std::optional<Json> ParseJson(const std::string& text, std::string& error) {
    Json j = ReadJson(text, JsonLimits{MaxJsonDepth}, &error);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::string RelativeName(const std::filesystem::path& file, const std::filesystem::path& root) {
    // generic_string uses forward slashes on every platform, so addresses made from it do not
    // depend on the system.
    return std::filesystem::relative(file, root).generic_string();
}

// What an object node of a template may say.
constexpr std::string_view kNodeFields[] = {"template", "name",     "active", "layer",      "tag",
                                            "position", "rotation", "scale",  "components", "children"};

bool IsNodeField(std::string_view key) {
    return std::find(std::begin(kNodeFields), std::end(kNodeFields), key) != std::end(kNodeFields);
}

// A node's position, rotation or scale; [x, y] keeps the current z.
std::optional<Vector3> ReadNodeVector(const Json& node, const char* key, Vector3 current, const FieldOwner& where) {
    static constexpr Reader<Vector3> kVector{&read::AsVector3, "a vector [x, y] or [x, y, z]", &read::ShowVector3};
    // Handles the two-number form before the general reader: a scale of [2, 3] on an object with z
    // 1 gives (2, 3, 1). A pair that holds something other than numbers goes on to ReadField.
    if (const Json* v = FindField(node, key); v && v->is_array() && v->size() == 2)
        if (auto xy = read::AsVector2(*v)) return Vector3{xy->x, xy->y, current.z};
    return ReadField(node, key, kVector, where);
}
}  // namespace

// Both callbacks capture this, which is why the destructor has to take them back from the World.
Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {
    Index();
    if (World* w = World::Current())
        w->SetSceneSource([this](const std::string& name, std::string& error) { return BuildScene(name, error); },
                          [this](const std::string& name) {
                              const Entry* e = Find(name);
                              return e && e->kind == Entry::Kind::Scene;
                          });
}

Assets::~Assets() {
    if (World* w = World::Current()) w->SetSceneSource(nullptr, nullptr);
}

Assets* Assets::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<Assets>() : nullptr;
}

// The operation comes in as a shared pointer by value, so it stays alive across the waits even if
// the caller drops its handle.
Task<> AssetOperationBase::WaitFrames(std::shared_ptr<AssetOperationBase> op, int frames) {
    for (int i = 0; i < frames; ++i) {
        // With 4 frames the progress runs 0, 0.25, 0.5, 0.75; Finish sets the 1. With 0 frames the
        // loop, and so the division, is never entered.
        op->progress_ = static_cast<float>(i) / static_cast<float>(frames);
        co_await NextFrame();
    }
}

void AssetOperationBase::Finish(bool ok, std::string error, const char* what) {
    progress_ = 1;
    if (ok) {
        status_ = AssetStatus::Succeeded;
    } else {
        error_ = std::move(error);
        status_ = AssetStatus::Failed;
        Log::Error(Str(what, error_));
    }
    // Comes last: whoever waits on the result must find status, error and progress already set.
    done_.TrySetResult(ok);
}

void Assets::AddAddress(const std::string& address, const Entry& entry, bool warnOnClash) {
    // emplace leaves an existing entry alone, so the first file keeps the address. One file
    // arriving at the same address twice is no clash and gives no warning.
    auto [it, inserted] = index_.emplace(address, entry);
    if (!inserted && warnOnClash && it->second.file != entry.file)
        Log::Warning(Str("asset address '", address, "' is used by ", it->second.file.string(), " and ",
                         entry.file.string(), "; the first is kept"));
}

// Collects and sorts the files first and only then indexes them. Since the first file keeps a
// contested address, the sorted order decides the winner.
void Assets::Index() {
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) {
        Log::Error(Str("asset folder not found: ", root_.string()));
        return;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());  // the same index on every machine

    for (auto& file : files) {
        std::string fname = file.filename().string();
        std::string rel = RelativeName(file, root_);
        // These two kinds hold tables of sprite sizes and clip lengths. They fill sprites_ and
        // clips_ and get no address of their own.
        if (EndsWith(fname, ".sprites.json") || EndsWith(fname, ".clips.json")) {
            bool sprites = EndsWith(fname, ".sprites.json");
            auto text = ReadFile(file);
            // The text used when the file could not be read at all; ParseJson replaces it with its
            // own cause.
            std::string error = "cannot be read";
            auto json = text ? ParseJson(*text, error) : std::nullopt;
            if (!json || !json->is_object()) {
                Log::Error(Str("asset metadata skipped: ", rel, " ", json ? "is not a JSON object" : error));
                continue;
            }
            // A name found again in a later file replaces the earlier entry, unlike an address,
            // where the first one stays.
            for (auto& [name, value] : json->items()) {
                // Sizes and lengths are checked before they are converted: 1e300 fits neither.
                if (sprites) {
                    // -1 stands for "not a size", so no optional is read on a path that has none.
                    const bool pair = value.is_array() && value.size() == 2;
                    const int w = pair ? read::AsInt(value[0]).value_or(-1) : -1;
                    const int h = pair ? read::AsInt(value[1]).value_or(-1) : -1;
                    if (w >= 0 && h >= 0)
                        sprites_[name] = SpriteAsset{name, w, h};
                    else
                        Log::Warning(Str("sprite '", name, "' in ", rel, " needs [width, height]"));
                } else {
                    auto length = read::AsFloat(value);
                    if (length && *length >= 0)
                        clips_[name] = AudioClipAsset{name, *length};
                    else
                        Log::Warning(Str("clip '", name, "' in ", rel, " needs a length in seconds"));
                }
            }
            continue;
        }
        if (EndsWith(fname, ".prefab.json")) {
            // 12 is the length of ".prefab.json": "ui/boat.prefab.json" becomes "boat". The folder
            // is dropped, so equal file names in two folders clash and are warned about.
            AddAddress(fname.substr(0, fname.size() - 12), Entry{file, Entry::Kind::Template}, true);
            continue;
        }
        if (EndsWith(fname, ".scene.json")) {
            // 11 is the length of ".scene.json". Scenes and templates share one index, so a scene
            // and a template of the same name clash too.
            AddAddress(fname.substr(0, fname.size() - 11), Entry{file, Entry::Kind::Scene}, true);
            continue;
        }
        Entry e{file, Entry::Kind::Text};
        // Another file gets up to three addresses: "text/tips.txt" answers to "text/tips.txt",
        // "text/tips" and "tips". Only a clash on the last, short form is warned about.
        AddAddress(rel, e, false);
        std::string noExt = rel.substr(0, rel.size() - file.extension().string().size());
        AddAddress(noExt, e, false);
        AddAddress(file.stem().string(), e, true);
    }
}

const Assets::Entry* Assets::Find(const std::string& address) const {
    auto it = index_.find(address);
    return it == index_.end() ? nullptr : &it->second;
}

bool Assets::Exists(const std::string& address) const {
    // Covers indexed files, templates added from memory, sprites and clips. An address set to fail
    // by FailAddress still counts as existing.
    return Find(address) || templates_.count(address) || sprites_.count(address) || clips_.count(address);
}

// Lists templates that have a file; those added with AddTemplate are not in the index and do not
// appear.
std::vector<std::string> Assets::TemplateNames() const {
    std::vector<std::string> out;
    for (auto& [a, e] : index_)
        if (e.kind == Entry::Kind::Template) out.push_back(a);
    return out;
}

// Makes later loads of this address fail with the given reason. The LoadNow versions and
// BuildScene ask FailureFor, while ReadText, GetSprite and GetAudioClip do not.
void Assets::FailAddress(const std::string& address, std::string error) { failures_[address] = std::move(error); }

std::optional<std::string> Assets::FailureFor(const std::string& address) const {
    auto it = failures_.find(address);
    if (it == failures_.end()) return std::nullopt;
    return Str(it->second, ": ", address);
}

void Assets::AddTemplate(const std::string& address, Json data) {
    auto t = std::make_shared<ObjectTemplate>();
    t->name = address;
    t->data = std::move(data);
    // Replaces the map entry, not the template object, so whoever holds the earlier shared pointer
    // keeps the earlier data.
    templates_[address] = t;
}

void Assets::Release(const std::string& address) {
    // Templates added from memory have no file to come back from: keep them.
    if (Find(address)) templates_.erase(address);
}

// Takes an entry of any kind, so it also returns the raw JSON of a template or a scene.
// LoadNow<TextAsset> accepts text entries only.
std::optional<std::string> Assets::ReadText(const std::string& address) const {
    const Entry* e = Find(address);
    if (!e) return std::nullopt;
    return ReadFile(e->file);
}

std::shared_ptr<const ObjectTemplate> Assets::GetTemplate(const std::string& address) {
    std::string error;
    // LoadNow hands its error back as text, so this wrapper is what logs a failed template load.
    auto t = LoadNow<ObjectTemplate>(address, error);
    if (!t) Log::Error(Str("template load failed: ", error));
    return t;
}

std::optional<SpriteAsset> Assets::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return std::nullopt;
    return it->second;
}

std::optional<AudioClipAsset> Assets::GetAudioClip(const std::string& name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return std::nullopt;
    return it->second;
}

// Text is not cached: each load reads the file again and returns a separate asset.
template <>
std::shared_ptr<const TextAsset> Assets::LoadNow<TextAsset>(const std::string& address, std::string& error) {
    if (auto f = FailureFor(address)) {
        error = *f;
        return nullptr;
    }
    const Entry* e = Find(address);
    if (!e || e->kind != Entry::Kind::Text) {
        error = Str("no text asset at address '", address, "'");
        return nullptr;
    }
    auto text = ReadFile(e->file);
    if (!text) {
        error = Str("cannot read '", e->file.string(), "' for address '", address, "'");
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{address, std::move(*text)});
}

template <>
std::shared_ptr<const ObjectTemplate> Assets::LoadNow<ObjectTemplate>(const std::string& address, std::string& error) {
    // Asked before the cache, so a template that is already loaded can still be made to fail.
    if (auto f = FailureFor(address)) {
        error = *f;
        return nullptr;
    }
    // Finds templates added from memory as well as those parsed earlier. Memory comes before the
    // file, so an added template hides a file of the same address.
    if (auto it = templates_.find(address); it != templates_.end()) return it->second;
    const Entry* e = Find(address);
    if (!e || e->kind != Entry::Kind::Template) {
        error = Str("no object template at address '", address, "'");
        return nullptr;
    }
    auto text = ReadFile(e->file);
    if (!text) {
        error = Str("cannot read '", e->file.string(), "'");
        return nullptr;
    }
    std::string why;
    auto j = ParseJson(*text, why);
    if (!j || !j->is_object()) {
        error = Str("template '", address, "' (", RelativeName(e->file, root_), ") ", j ? "is not a JSON object" : why);
        return nullptr;
    }
    auto t = std::make_shared<ObjectTemplate>();
    t->name = address;
    t->data = std::move(*j);
    // Only a parsed template is cached; after a failure the next call tries the file again.
    templates_[address] = t;
    return t;
}

template <>
std::shared_ptr<const SpriteAsset> Assets::LoadNow<SpriteAsset>(const std::string& address, std::string& error) {
    if (auto f = FailureFor(address)) {
        error = *f;
        return nullptr;
    }
    auto s = GetSprite(address);
    if (!s) {
        error = Str("no sprite at address '", address, "'");
        return nullptr;
    }
    // The caller gets its own copy, which does not change with sprites_.
    return std::make_shared<SpriteAsset>(*s);
}

template <>
std::shared_ptr<const AudioClipAsset> Assets::LoadNow<AudioClipAsset>(const std::string& address, std::string& error) {
    if (auto f = FailureFor(address)) {
        error = *f;
        return nullptr;
    }
    auto c = GetAudioClip(address);
    if (!c) {
        error = Str("no audio clip at address '", address, "'");
        return nullptr;
    }
    return std::make_shared<AudioClipAsset>(*c);
}

// --- instantiation ---------------------------------------------------------------------------

bool Assets::Count(BuildRun& run) {
    // Called before the object or component is made, so number 10001 is refused without being
    // created. The count then stays above MaxBuilt, which is how BuildScene recognises a spent
    // budget.
    if (++run.built <= MaxBuilt) return true;
    Log::Error(Str("'", run.root, "' would build more than ", MaxBuilt, " objects and components; nothing built"));
    run.ok = false;
    return false;
}

// Builds one node and its children, and collects each component with its JSON instead of applying
// it. Null means that this node gave no object. A failure further down clears run.ok but can still
// return the object, so that the caller has something to destroy; check both.
GameObject* Assets::Build(const Json& node, Transform* parent, const std::string& templateName, int depth,
                          std::vector<std::pair<Component*, const Json*>>& fields, BuildRun& run) {
    auto fail = [&run](const std::string& error) -> GameObject* {
        Log::Error(error);
        run.ok = false;
        return nullptr;
    };
    // Depth is 0 at the root and grows by one for a child and for a nested template alike, which
    // also bounds the recursion.
    if (depth > MaxTemplateDepth)
        return fail(Str("template '", templateName, "': objects nest deeper than ", MaxTemplateDepth, " levels"));
    if (!node.is_object()) return fail(Str("template '", templateName, "': an object node must be a JSON object"));
    // The node's own name (or the nested template's) names it in warnings.
    const Json* nameField = FindField(node, "name");
    const Json* templateField = FindField(node, "template");
    const std::string label = nameField && nameField->is_string()           ? nameField->get<std::string>()
                              : templateField && templateField->is_string() ? templateField->get<std::string>()
                                                                            : std::string("GameObject");
    const FieldOwner where(Str("template '", templateName, "': object '", label, "'"));
    for (auto& [key, value] : node.items())
        if (!IsNodeField(key)) Log::Warning(Str(where.Where(), ": unknown field '", key, "'; ignored"));

    const auto name = ReadField(node, "name", read::Name, where);
    GameObject* g = nullptr;
    if (auto ref = ReadField(node, "template", read::Name, where)) {
        // A nested template, with the name, active flag and transform of this node over it.
        auto& chain = run.including;
        // If "a" includes "b" and "b" includes "a", the chain holds a and b when "a" comes up
        // again, and the error shows "a > b > a". Without this test the loop would run on to the
        // depth limit.
        if (std::find(chain.begin(), chain.end(), *ref) != chain.end()) {
            std::string path;
            for (auto it = std::find(chain.begin(), chain.end(), *ref); it != chain.end(); ++it) path += *it + " > ";
            return fail(Str("template '", *ref, "' includes itself: ", path, *ref));
        }
        std::string error;
        // This pointer must live until the fields are applied below, because innerFields points
        // into the template's JSON.
        auto inner = LoadNow<ObjectTemplate>(*ref, error);
        if (!inner) return fail(Str("template '", templateName, "': ", error));
        std::vector<std::pair<Component*, const Json*>> innerFields;
        chain.push_back(*ref);
        g = Build(inner->data, parent, inner->name, depth + 1, innerFields, run);
        // The name leaves the chain once its subtree is built, so two siblings may use the same
        // template.
        chain.pop_back();
        if (!g) return nullptr;
        // Its references resolve inside the nested template.
        TemplateContext ctx(*g, inner->name);
        // Applied at once instead of with the outer list, so the nested template's fields are set
        // before those of the tree around it.
        for (auto& [c, f] : innerFields) c->ApplyFields(*f, ctx);
    } else {
        // Only this branch counts an object: for a nested template the count was taken when its
        // own root was created.
        if (!Count(run)) return nullptr;
        g = GameObject::Create(name.value_or("GameObject"), parent);
    }
    if (name) g->SetName(*name);
    if (auto active = ReadField(node, "active", read::Bool, where)) g->SetActive(*active);
    if (auto layer = ReadField(node, "layer", read::Layer, where)) g->SetLayer(*layer);
    if (auto tag = ReadField(node, "tag", read::Name, where)) g->SetTag(*tag);
    Transform& t = g->GetTransform();
    // The current value is passed in for the two-number form. On a nested template it is the one
    // that template set, so [x, y] keeps its z.
    if (auto v = ReadNodeVector(node, "position", t.LocalPosition(), where)) t.SetLocalPosition(*v);
    if (auto v = ReadNodeVector(node, "rotation", t.LocalEulerAngles(), where)) t.SetLocalEulerAngles(*v);
    if (auto v = ReadNodeVector(node, "scale", t.LocalScale(), where)) t.SetLocalScale(*v);

    if (const Json* comps = FindField(node, "components"); comps && !comps->is_array()) {
        where.Mistyped("components", "a list of components", "none added");
    } else if (comps) {
        for (const Json& cj : *comps) {
            const Json* typeField = FindField(cj, "type");
            auto type = typeField ? read::AsString(*typeField) : std::nullopt;
            if (!type) {
                Log::Warning(Str(where.Where(), ": a component without a \"type\" name; left out"));
                continue;
            }
            // Returns the object, not null, so that Instantiate can destroy what has been built so
            // far.
            if (!Count(run)) return g;
            ComponentRegistry* registry = ComponentRegistry::Current();
            auto c = registry ? registry->Create(*type) : nullptr;
            if (!c) {
                Log::Warning(Str("template '", templateName, "': unknown component type '", *type, "' on '",
                                 g->Name(), "'; left out"));
                continue;
            }
            Component* raw = g->AddComponent(std::move(c));
            // Keeps a pointer into the template's JSON, so the template must outlive the field
            // pass.
            fields.emplace_back(raw, &cj);
        }
    }
    if (const Json* kids = FindField(node, "children"); kids && !kids->is_array()) {
        where.Mistyped("children", "a list of objects", "none added");
    } else if (kids) {
        // A child that failed ends the loop, since the whole tree will be thrown away.
        for (const Json& kid : *kids)
            if (!Build(kid, &t, templateName, depth + 1, fields, run) && !run.ok) return g;
    }
    return g;
}

GameObject* Assets::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    // The chain starts with the template's own name, so a template that includes itself is caught
    // at the first step.
    BuildRun run{tmpl.name, {tmpl.name}};
    return Instantiate(tmpl, parent, run);
}

GameObject* Assets::Instantiate(const ObjectTemplate& tmpl, Transform* parent, BuildRun& run) {
    World* w = World::Current();
    if (!w) {
        Log::Error("instantiate with no running engine");
        return nullptr;
    }
    std::vector<std::pair<Component*, const Json*>> fields;
    // From here to EndBatch there must be no early return, or the batch would stay open; this is
    // why failures are handled by flags.
    w->BeginBatch();
    GameObject* root = Build(tmpl.data, parent, tmpl.name, 0, fields, run);
    // Fields are skipped for a failed tree, which is destroyed just below.
    if (root && run.ok) {
        // Fields after the whole tree exists, so references by path resolve; Awake after that.
        TemplateContext ctx(*root, tmpl.name);
        for (auto& [c, f] : fields) c->ApplyFields(*f, ctx);
    }
    if (!run.ok && root) {
        // Removes the partial tree before the batch ends, so the caller gets either a complete
        // tree or null.
        Destroy(root);
        root = nullptr;
    }
    w->EndBatch();
    return root;
}

GameObject* Assets::Instantiate(const std::string& address, Transform* parent) {
    // Holding the shared pointer keeps the template alive through the build, even if its address
    // is released meanwhile.
    auto t = GetTemplate(address);
    return t ? Instantiate(*t, parent) : nullptr;
}

// Returns the handle at once and does the work in a detached coroutine. Everything the coroutine
// needs is a parameter, because parameters are copied into its frame, whereas captures would go
// away with the temporary lambda.
InstantiateHandle Assets::InstantiateAsync(const std::string& address, Transform* parent) {
    auto op = std::make_shared<InstantiateOperation>(address);
    [](Assets* self, InstantiateHandle op, Ref<GameObject> parentRef, bool hadParent, int frames) -> Task<> {
        co_await AssetOperationBase::WaitFrames(op, frames);
        std::string error;
        // Loaded after the wait, so a failure set or a template replaced in the meantime takes
        // effect.
        auto tmpl = self->LoadNow<ObjectTemplate>(op->address_, error);
        GameObject* parentObj = parentRef.Get();
        // An empty Ref alone could mean no parent was given or that it has gone; hadParent tells
        // them apart. A lost parent is an error, so that the object does not appear at the top
        // level instead.
        if (tmpl && hadParent && !parentObj) error = Str("parent of '", op->address_, "' was destroyed");
        GameObject* g = nullptr;
        if (tmpl && error.empty()) {
            g = self->Instantiate(*tmpl, parentObj ? &parentObj->GetTransform() : nullptr);
            if (!g) error = Str("template '", op->address_, "' could not be built");
        }
        // Stored before Finish, which wakes those waiting for it.
        op->result_ = Ref<GameObject>(g);
        op->Finish(g != nullptr, std::move(error), "instantiate failed: ");
    }(this, op, parent ? Ref<GameObject>(&parent->gameObject()) : Ref<GameObject>(), parent != nullptr, loadFrames_)
        .Forget();
    return op;
}

// Builds each entry of "objects" as a tree of its own without a parent. False with an error is
// kept for a scene that cannot be read or goes over the budget.
bool Assets::BuildScene(const std::string& name, std::string& error) {
    const Entry* e = Find(name);
    if (!e || e->kind != Entry::Kind::Scene) {
        error = Str("scene '", name, "' is not known");
        return false;
    }
    if (auto f = FailureFor(name)) {
        error = *f;
        return false;
    }
    auto text = ReadFile(e->file);
    std::string why = "cannot be read";
    auto j = text ? ParseJson(*text, why) : std::nullopt;
    if (!j || !j->is_object()) {
        error = Str("scene '", name, "' (", RelativeName(e->file, root_), ") ", j ? "is not a JSON object" : why);
        return false;
    }
    auto objects = j->find("objects");
    if (objects == j->end() || !objects->is_array()) return true;  // an empty scene
    // One budget for the whole scene; a node that fails alone is left out.
    BuildRun run{name, {}};
    for (Json& node : *objects) {
        // The node can be moved out because the parsed scene is local and not used again; the
        // temporary template lives through both build passes.
        ObjectTemplate t{name, std::move(node)};
        Instantiate(t, nullptr, run);
        // Tells a spent budget, which ends the scene, from the failure of a single object, which
        // does not.
        if (run.built > MaxBuilt) {
            error = Str("scene '", name, "' would build more than ", MaxBuilt, " objects and components");
            return false;
        }
        // Clears the failure for the next object, while run.built keeps adding up over the scene.
        run.ok = true;
    }
    return true;
}

}  // namespace engine
