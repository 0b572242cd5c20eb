#pragma once
// Base of the game's reusable scene entities (list cells, effects, flying coins):
//   class FlyCoin : public AEntity<FlyCoin> { void Init() override; ... };
// A template entity in a screen carries `trashParent` and `index` (template fields "trashParent"
// as a reference and "index"); copies made by a manager point back at it through SetManager.
// Entities are engine components: a subclass's Clone() copies its own fields and calls
// CopyEntityFieldsTo so the copies keep the template's trash parent and variant (or the
// subclass derives from WithFields<Sub, AEntity<Sub>> and gets its Clone from its table).
// An entity holds its manager through a checked reference: once the manager is gone, giving
// the entity back only warns.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "framework/pool/EntityManager.h"
#include "framework/pool/IReuseableObject.h"
#include "framework/util/CheckedRef.h"
#include "framework/util/TypeName.h"

template <class T>
class AEntity : public engine::WithFields<AEntity<T>, engine::Behaviour>, public IReuseableObject<T> {
public:
    // Giving back

    void DestroyObject() override {
        AReuseableObjectManager<T>* manager = entityManager_.Get();
        if (!manager) {
            engine::Log::Warning(engine::Str(FullTypeName<T>(), " '", this->gameObject().Name(),
                                             hadManager_ ? "': its manager is gone; nothing takes it back"
                                                         : "' was not made by a manager; nothing takes it back"));
            return;
        }
        manager->Destory(GetObject());
    }

    // Subclasses that extend these call the base.
    void OnCreated() override { this->gameObject().SetActive(true); }
    void OnDestroyed() override { this->gameObject().SetActive(false); }

    // Manager and variant

    // The manager must derive from CheckedTarget (EntityManager does), so the entity can tell
    // when it is gone; another one is refused with an error.
    void SetManager(AReuseableObjectManager<T>* manager) final {
        entityManager_.Reset();
        hadManager_ = false;
        if (!manager) return;
        const auto* checked = dynamic_cast<const CheckedTarget*>(manager);
        if (!checked) {
            engine::Log::Error(engine::Str(FullTypeName<T>(), " '", this->gameObject().Name(),
                                           "': its manager cannot be checked (not a CheckedTarget); not kept"));
            return;
        }
        entityManager_ = CheckedRef<AReuseableObjectManager<T>>(manager, checked->Life());
        hadManager_ = true;
    }
    // nullptr when none was set or it is gone.
    AReuseableObjectManager<T>* GetManager() const final { return entityManager_.Get(); }
    int GetIndex() const final { return index_; }
    std::unique_ptr<AReuseableObjectManager<T>> GetDefaultManager(T* templateEntity) override {
        return std::make_unique<EntityManager<T>>(templateEntity, trashParent_.Get());
    }
    T* GetObject() override { return static_cast<T*>(this); }

    // Template fields
    void SetIndex(int index) { index_ = index; }
    void SetTrashParent(engine::GameObject* trashParent) { trashParent_ = trashParent; }
    engine::GameObject* TrashParent() const { return trashParent_.Get(); }
    static void Declare(engine::FieldsOf<AEntity>& f) {
        f.Field("index", &AEntity::index_);
        f.Field("trashParent", &AEntity::trashParent_);
    }

protected:
    AEntity() = default;
    void CopyEntityFieldsTo(AEntity<T>& copy) const { AEntity::DeclaredFields().Copy(*this, copy); }

private:
    engine::Ref<engine::GameObject> trashParent_;           // the default manager's trash can; may be empty
    int index_ = 0;                                         // variant of the template
    CheckedRef<AReuseableObjectManager<T>> entityManager_;  // the manager that made this entity
    bool hadManager_ = false;                               // a manager was set (it may be gone)
};
