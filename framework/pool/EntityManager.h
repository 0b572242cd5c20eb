#pragma once
// Makes copies of one template entity and parks returned ones, inactive, under a hidden trash
// can object for reuse. Copies are named "0", "1", ... in creation order. The entities it made
// point back at it through a checked reference, so a manager that goes first leaves them
// harmless; the registries keep theirs for the whole run.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "framework/pool/AReuseableObjectManager.h"
#include "framework/util/CheckedRef.h"

template <class T>
class EntityManager : public AReuseableObjectManager<T>, public CheckedTarget {
public:
    // Without a trash parent a new root object is made for it. The trash can is named after the
    // template's object and kept across scene loads when it is a root object (a trash parent
    // inside a screen lives and dies with the screen).
    EntityManager(T* entity, engine::GameObject* trashParent) : template_(entity) {
        if (!trashParent) trashParent = engine::GameObject::Create("GameObject");
        trashCan_ = trashParent;
        if (entity) trashParent->SetName(entity->gameObject().Name() + " Trashcan");
        if (!trashParent->ParentObject()) engine::DontDestroyOnLoad(trashParent);
    }

    using AReuseableObjectManager<T>::Creat;

    // Handing out under a parent: index < 0 puts the entity last among the parent's children,
    // otherwise at that child position. Init() runs before the move.
    T* Creat(engine::Transform* parent, int index) {
        T* entity = Take();
        if (!entity) return nullptr;
        entity->Init();
        entity->transform().SetParent(parent, true);
        Place(*entity, index);
        return entity;
    }
    T* Creat(engine::Transform* parent, engine::Vector3 localScale, int index) {
        T* entity = Take();
        if (!entity) return nullptr;
        entity->Init();
        entity->transform().SetParent(parent, true);
        entity->transform().SetLocalScale(localScale);
        Place(*entity, index);
        return entity;
    }
    // Placed fully before Init() runs.
    T* Creat(engine::Transform* parent, engine::Vector3 position, engine::Vector3 eulerAngles,
             engine::Vector3 localScale, int index) {
        T* entity = Take();
        if (!entity) return nullptr;
        engine::Transform& t = entity->transform();
        t.SetParent(parent, true);
        t.SetPosition(position);
        t.SetEulerAngles(eulerAngles);
        t.SetLocalScale(localScale);
        Place(*entity, index);
        entity->Init();
        return entity;
    }

    engine::Transform* TrashCan() const {
        engine::GameObject* trash = trashCan_.Get();
        return trash ? &trash->GetTransform() : nullptr;
    }
    T* Template() const { return template_.Get(); }
    int CopyCount() const { return index_; }

protected:
    T* CreatNew() override {
        T* original = template_.Get();
        if (!original) {
            engine::Log::Error("EntityManager: the template entity is gone; nothing to copy");
            return nullptr;
        }
        engine::GameObject* copy = engine::Instantiate(original->gameObject(), &EnsureTrashCan());
        T* entity = copy->template GetComponent<T>();
        if (!entity) {
            engine::Log::Error(engine::Str("EntityManager: the copy of '", original->gameObject().Name(),
                                           "' lost its entity (it cannot be copied)"));
            engine::Destroy(copy);
            return nullptr;
        }
        copy->SetName(std::to_string(index_));
        entity->SetManager(this);
        ++index_;
        return entity;
    }

    void OnDestoryObject(T* obj) override {
        obj->GetObject()->transform().SetParent(&EnsureTrashCan(), true);
        AReuseableObjectManager<T>::OnDestoryObject(obj);
    }

private:
    T* Take() {
        T* made = this->Creat();
        return made ? made->GetObject() : nullptr;
    }
    static void Place(T& entity, int index) {
        if (index < 0)
            entity.transform().SetAsLastSibling();
        else
            entity.transform().SetSiblingIndex(index);
    }
    // A trash can destroyed with its screen is replaced by a root one.
    engine::Transform& EnsureTrashCan() {
        if (engine::GameObject* trash = trashCan_.Get()) return trash->GetTransform();
        T* original = template_.Get();
        engine::GameObject* trash =
            engine::GameObject::Create(original ? original->gameObject().Name() + " Trashcan" : "GameObject");
        engine::DontDestroyOnLoad(trash);
        trashCan_ = trash;
        return trash->GetTransform();
    }

    engine::Ref<engine::GameObject> trashCan_;  // parent of parked entities
    int index_ = 0;                             // copies made: the next copy's name
    engine::Ref<T> template_;
};
