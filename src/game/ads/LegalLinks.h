#pragma once

#include <string>

namespace eh {

class DataNode;

// The publisher's pages the consent panels open in the browser (legal.json). Only http and https
// addresses are accepted.
struct LegalLinks {
    std::string privacyPolicy;
    std::string termsOfService;

    static LegalLinks FromData(const DataNode& data);
    static bool IsWebAddress(const std::string& url);
};

}  // namespace eh
