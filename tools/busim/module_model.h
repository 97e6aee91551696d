#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace busim {

// The modules behind the interface: a bus address, a type and a set of registers, each a byte.
struct Module {
    std::string address; // 4 upper-case hexadecimal characters
    std::string type;    // 2 upper-case hexadecimal characters
    std::map<std::string, std::string> registers;
    // The values of inputs 1 to 8 that its status report carries, 2 hexadecimal digits each.
    std::string inputs = std::string(16, '0');
};

class ModuleModel {
public:
    // One module written as "ADDR:TYPE" or "ADDR:TYPE:REG=VAL,REG=VAL", all in hexadecimal
    // ("0102:3C:69=12"); "IN=" followed by 16 hexadecimal digits gives the values of its eight inputs.
    // Returns an error text, or "" when it was taken.
    std::string add(const std::string& description);
    // A file with one module per line in the same form (blanks may stand for the first colons);
    // empty lines and lines beginning with "#" are skipped.
    std::string load(const std::string& path);

    const Module* find(const std::string& address) const;
    // The value of a register ("00" for one never written); nullopt when no module has the address.
    std::optional<std::string> readRegister(const std::string& address, const std::string& reg) const;
    void writeRegister(const std::string& address, const std::string& reg, const std::string& value);

    const std::vector<Module>& modules() const { return modules_; }

private:
    std::vector<Module> modules_;
};

} // namespace busim
