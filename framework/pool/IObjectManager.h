#pragma once

template <class T>
class IObjectManager {
public:
    virtual ~IObjectManager() = default;

    // Takes every handed-out object back.
    virtual void Init() = 0;
    virtual T* Creat() = 0;
    virtual void Destory(T* obj) = 0;
    virtual void DestoryAll() = 0;
};
