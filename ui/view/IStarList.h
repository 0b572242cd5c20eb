#pragma once
// What the popup's star setter needs of a star row widget: turning its first `count` stars on
// and the rest off. The star row widgets implement it.
class IStarList {
public:
    virtual ~IStarList() = default;
    virtual void SetStarCount(int count) = 0;
};
