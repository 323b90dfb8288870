#pragma once
// An attribution service as the game sees it: it takes one report per paid ad.
#include <map>
#include <string>

namespace plat::mobile {

struct AdRevenue {
    std::string source;                             // the ad network's name as the service knows it
    std::string mediationNetwork;                   // the mediation network type; empty when the service has none
    double revenue = 0;                             // in units of the currency
    std::string currency;                           // ISO 4217 code
    std::map<std::string, std::string> parameters;  // extra text parameters
    bool withParameters = false;                    // the service takes the parameters map (empty or not)
};

class AttributionSink {
public:
    virtual ~AttributionSink() = default;
    virtual void reportAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace plat::mobile
