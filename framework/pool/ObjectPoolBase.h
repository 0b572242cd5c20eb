#pragma once
// What the pool registry knows of every pool, whatever its element type.
namespace Common::Pool {

class ObjectPoolBase {
public:
    virtual ~ObjectPoolBase() = default;
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    // Ends the waiting objects; objects in use stay.
    virtual void ReleaseUnUsed() = 0;
    // Ends every object the pool made; the pool stays usable.
    virtual void Destory() = 0;

protected:
    ObjectPoolBase() = default;
};

}  // namespace Common::Pool
