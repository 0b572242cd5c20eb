#pragma once
// Registries of entity managers: one manager per template object and variant, made on the
// first request through the template's GetDefaultManager. Screens refill lists with
//   auto& cells = ReuseableObjectManagers<Bag_Product_Item>::Instance();
//   cells.CleanAll();
//   for (...) cells.Creat(cellTemplate, content, Vector3::one(), -1);
// ReuseableObjectManagers<Manager, Entity> is the general form that other registries build on;
// ReuseableObjectManagers<Entity> is the per-class registry over EntityManager.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "framework/pool/EntityManager.h"
#include "framework/singleton/RunServices.h"
#include "framework/util/TypeName.h"

template <class T1, class T2 = void>
class ReuseableObjectManagers {
public:
    ReuseableObjectManagers() = default;
    virtual ~ReuseableObjectManagers() = default;
    ReuseableObjectManagers(const ReuseableObjectManagers&) = delete;
    ReuseableObjectManagers& operator=(const ReuseableObjectManagers&) = delete;

    // A handed-out copy (not set up, not moved); nullptr when none can be made.
    T2* Creat(T2* templateEntity) {
        T1* manager = GetManager(templateEntity);
        return manager ? manager->Creat() : nullptr;
    }
    void Recycle(T2* entity) {
        if (!entity) return;
        if (auto* manager = entity->GetManager())
            manager->Destory(entity);
        else
            engine::Log::Warning(engine::Str("Recycle: ", FullTypeName<T2>(), " '", entity->gameObject().Name(),
                                             "' has no manager"));
    }
    // Takes every handed-out entity of every template back; managers and parked copies stay.
    void CleanAll() {
        for (auto& [templateKey, variants] : managers_)
            for (auto& [variant, manager] : variants) manager->DestoryAll();
    }

protected:
    T1* GetManager(T2* templateEntity) {
        if (!templateEntity) return nullptr;
        auto& variants = managers_[Key(templateEntity->Id())];
        auto& slot = variants[templateEntity->GetIndex()];
        if (!slot) {
            auto made = templateEntity->GetDefaultManager(templateEntity);
            T1* manager = dynamic_cast<T1*>(made.get());
            if (!manager) {
                engine::Log::Error(engine::Str("ReuseableObjectManagers: the default manager of '",
                                               templateEntity->gameObject().Name(), "' is not a ",
                                               FullTypeName<T1>()));
                variants.erase(templateEntity->GetIndex());
                return nullptr;
            }
            made.release();
            slot.reset(manager);
        }
        return slot.get();
    }

private:
    // Slot and generation: a template destroyed and replaced never shares a key.
    static uint64_t Key(engine::ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

    std::map<uint64_t, std::map<int, std::unique_ptr<T1>>> managers_;  // template -> variant -> manager
};

template <class T>
class ReuseableObjectManagers<T, void> : public ReuseableObjectManagers<EntityManager<T>, T> {
public:
    // The registry of T for the running engine, made on first use and gone with the run.
    static ReuseableObjectManagers<T>& Instance() {
        return Common::Singleton::InRun<ReuseableObjectManagers<T>>();
    }

    using ReuseableObjectManagers<EntityManager<T>, T>::Creat;

    T* Creat(T* templateEntity, engine::Transform* parent, int index) {
        EntityManager<T>* manager = this->GetManager(templateEntity);
        return manager ? manager->Creat(parent, index) : nullptr;
    }
    T* Creat(T* templateEntity, engine::Transform* parent, engine::Vector3 localScale, int index) {
        EntityManager<T>* manager = this->GetManager(templateEntity);
        return manager ? manager->Creat(parent, localScale, index) : nullptr;
    }
};
