#pragma once
// Manager of entities (IReuseableObject): entities show themselves when handed out and hide
// when given back.
#include "framework/pool/AObjectManager.h"
#include "framework/pool/IReuseableObject.h"

template <class T>
class AReuseableObjectManager : public AObjectManager<T> {
public:
    // Every handed-out entity gives itself back.
    void DestoryAll() override {
        while (!this->inUse_.empty()) {
            T* entity = this->inUse_.front().Get();
            if (!entity) {
                this->inUse_.erase(this->inUse_.begin());
                continue;
            }
            entity->DestroyObject();
            // An entity that answers to another manager would never leave our list.
            if (!this->inUse_.empty() && this->inUse_.front() == entity) this->Destory(entity);
        }
    }

protected:
    void OnCreatObject(T* obj) override { obj->OnCreated(); }
    void OnDestoryObject(T* obj) override { obj->OnDestroyed(); }
};
