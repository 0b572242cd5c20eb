#pragma once
// Colour log hooks of the web reporting code. They do nothing: the texts they are given are
// logged, or not, where they are made.
class DebugColor {
public:
    template <class T>
    static void Green(const T&) {}
    template <class T>
    static void Red(const T&) {}
    template <class T>
    static void Yellow(const T&) {}
};
