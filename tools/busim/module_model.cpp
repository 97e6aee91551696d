/*
 * Keeps the simulated modules as a list in which each bus address appears once. add parses one
 * description and upper-cases it first, so addresses, types and register names share one form; it
 * replaces any module that has the same address. load rewrites each file line into add's colon
 * form. find, readRegister and writeRegister match addresses as exact strings, so callers must
 * pass upper-case addresses.
 */
#include "module_model.h"

#include "wire_protocol.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace busim {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// std::isxdigit accepts either case; add upper-cases its text before these checks.
bool isHex(const std::string& text, std::size_t length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    // Cuts from the first to the last non-blank character; an all-blank text gives an empty
    // string.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string ModuleModel::add(const std::string& description) {
    const std::string text = upper(trimmed(description));
    const auto firstColon = text.find(':');
    if (firstColon == std::string::npos) {
        return "module '" + description + "': expected ADDR:TYPE";
    }
    const auto secondColon = text.find(':', firstColon + 1);
    Module module;
    module.address = text.substr(0, firstColon);
    // For "0102:3C" there is no second colon, so the type runs to the end; for "0102:3C:69=12" it
    // is the text between the two colons.
    module.type = text.substr(firstColon + 1, secondColon == std::string::npos ? std::string::npos
                                                                                : secondColon - firstColon - 1);
    if (!isHex(module.address, 4) || !isHex(module.type, 2)) {
        return "module '" + description + "': address needs 4 and type 2 hexadecimal digits";
    }
    if (secondColon != std::string::npos) {
        std::string rest = text.substr(secondColon + 1);
        std::size_t start = 0;
        // The condition stays true after a trailing comma, so "69=12," yields an empty last item,
        // which is rejected; so is an empty list after the second colon.
        while (start <= rest.size()) {
            const auto comma = rest.find(',', start);
            const std::string item = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto equals = item.find('=');
            const std::string reg = equals == std::string::npos ? item : item.substr(0, equals);
            const std::string value = equals == std::string::npos ? std::string() : item.substr(equals + 1);
            // "IN" is not two hexadecimal digits, so IN with any length other than 16 digits falls
            // through to the error.
            if (reg == "IN" && isHex(value, 16)) {
                module.inputs = value;
            } else if (isHex(reg, 2) && isHex(value, 2)) {
                // A register named twice keeps its last value.
                module.registers[reg] = value;
            } else {
                return "module '" + description + "': registers are REG=VAL in hexadecimal, inputs IN=16 digits";
            }
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    // A later description for the same address replaces the earlier one entirely, registers
    // included, and the module moves to the end of the list.
    modules_.erase(std::remove_if(modules_.begin(), modules_.end(),
                                  [&](const Module& known) { return known.address == module.address; }),
                   modules_.end());
    modules_.push_back(std::move(module));
    return {};
}

std::string ModuleModel::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return "cannot read " + path;
    }
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // "0102 3C 69=12" reads like "0102:3C:69=12".
        std::istringstream words(line);
        std::string word;
        std::vector<std::string> parts;
        while (words >> word) {
            parts.push_back(word);
        }
        // A one-word line is passed unchanged, so the colon form still works; with blanks, "0102
        // 3C 69=12 6A=01" becomes "0102:3C:69=12,6A=01".
        if (parts.size() > 1) {
            line = parts[0] + ":" + parts[1];
            for (std::size_t i = 2; i < parts.size(); ++i) {
                line += (i == 2 ? ":" : ",") + parts[i];
            }
        }
        if (std::string error = add(line); !error.empty()) {
            // The first bad line stops the load, and modules from earlier lines stay added.
            return path + ": " + error;
        }
    }
    return {};
}

const Module* ModuleModel::find(const std::string& address) const {
    const auto it = std::find_if(modules_.begin(), modules_.end(),
                                 [&](const Module& module) { return module.address == address; });
    return it == modules_.end() ? nullptr : &*it;
}

std::optional<std::string> ModuleModel::readRegister(const std::string& address, const std::string& reg) const {
    const Module* module = find(address);
    if (!module) {
        return std::nullopt;
    }
    const auto it = module->registers.find(reg);
    return it == module->registers.end() ? std::string("00") : it->second;
}

void ModuleModel::writeRegister(const std::string& address, const std::string& reg, const std::string& value) {
    for (Module& module : modules_) {
        if (module.address == address) {
            // An unknown address changes nothing, and the value is stored as given, without checks
            // or upper-casing.
            module.registers[reg] = value;
        }
    }
}

} // namespace busim
