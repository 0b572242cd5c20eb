#pragma once
// An entity that a manager hands out and takes back (T is the entity class itself).
#include <memory>

template <class T>
class AReuseableObjectManager;

template <class T>
class IReuseableObject {
public:
    virtual ~IReuseableObject() = default;

    // Set-up of a handed-out entity.
    virtual void Init() = 0;
    // Gives the entity back to the manager that made it.
    virtual void DestroyObject() = 0;
    virtual void OnCreated() = 0;
    virtual void OnDestroyed() = 0;
    virtual void SetManager(AReuseableObjectManager<T>* manager) = 0;
    virtual AReuseableObjectManager<T>* GetManager() const = 0;
    // The manager a registry makes for this template when it has none.
    virtual std::unique_ptr<AReuseableObjectManager<T>> GetDefaultManager(T* templateEntity) = 0;
    virtual T* GetObject() = 0;
    // The template's variant number: one manager per template and variant.
    virtual int GetIndex() const = 0;
};
