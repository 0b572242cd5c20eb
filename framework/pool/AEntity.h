#pragma once
// Base of the game's reusable scene entities (list cells, effects, flying coins):
//   class FlyCoin : public AEntity<FlyCoin> { void Init() override; ... };
// A template entity in a screen carries `trashParent` and `index` (template fields "trashParent"
// as a reference and "index"); copies made by a manager point back at it through SetManager.
// Entities are engine components: a subclass's Clone() copies its own fields and calls
// CopyEntityFieldsTo so the copies keep the template's trash parent and variant (or the
// subclass declares a field table over DeclaredFields() and gets its Clone from it).
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "framework/pool/EntityManager.h"
#include "framework/pool/IReuseableObject.h"
#include "framework/util/TypeName.h"

template <class T>
class AEntity : public engine::Behaviour, public IReuseableObject<T> {
public:
    // Giving back

    void DestroyObject() override {
        if (!entityManager_) {
            engine::Log::Warning(engine::Str(FullTypeName<T>(), " '", gameObject().Name(),
                                             "' was not made by a manager; nothing takes it back"));
            return;
        }
        entityManager_->Destory(GetObject());
    }

    // Subclasses that extend these call the base.
    void OnCreated() override { gameObject().SetActive(true); }
    void OnDestroyed() override { gameObject().SetActive(false); }

    // Manager and variant

    void SetManager(AReuseableObjectManager<T>* manager) final { entityManager_ = manager; }
    AReuseableObjectManager<T>* GetManager() const final { return entityManager_; }
    int GetIndex() const final { return index_; }
    std::unique_ptr<AReuseableObjectManager<T>> GetDefaultManager(T* templateEntity) override {
        return std::make_unique<EntityManager<T>>(templateEntity, trashParent_.Get());
    }
    T* GetObject() override { return static_cast<T*>(this); }

    // Template fields
    void SetIndex(int index) { index_ = index; }
    void SetTrashParent(engine::GameObject* trashParent) { trashParent_ = trashParent; }
    engine::GameObject* TrashParent() const { return trashParent_.Get(); }
    static const engine::FieldList& DeclaredFields() {
        static const engine::FieldList table = [] {
            engine::FieldsOf<AEntity> f(engine::BehaviourFields());
            f.Field("index", &AEntity::index_);
            f.Field("trashParent", &AEntity::trashParent_);
            return f;
        }();
        return table;
    }
    const engine::FieldTable* Fields() const override { return &DeclaredFields(); }

protected:
    AEntity() = default;
    void CopyEntityFieldsTo(AEntity<T>& copy) const { DeclaredFields().Copy(*this, copy); }

private:
    engine::Ref<engine::GameObject> trashParent_;           // the default manager's trash can; may be empty
    int index_ = 0;                                         // variant of the template
    AReuseableObjectManager<T>* entityManager_ = nullptr;  // the manager that made this entity
};
