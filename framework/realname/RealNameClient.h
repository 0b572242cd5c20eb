#pragma once
// Client of the real-name verification and play-time reporting service. The service's base
// address is a setting ("RealNameServiceHost"); with none set, requests are not sent.
#include <string>

#include "engine/tasks/Task.h"

class RealNameClient {
public:
    static std::string BaseAddress();
    static void SetBaseAddress(const std::string& address);

    // The on-line/off-line report, started as a routine on the global service object.
    static void LoginAndOut(int no, const std::string& si, int bt, int ct, const std::string& di,
                            const std::string& pi);
    // {"list":[{"no":..,"si":"..","bt":..,"ct":..,"di":"..","pi":".."}]}, members in this order.
    static std::string WriteJson(int no, const std::string& si, int bt, int ct, const std::string& di,
                                 const std::string& pi);

private:
    static engine::Task<> LoginAndOut_I(int no, std::string si, int bt, int ct, std::string di, std::string pi);
};
