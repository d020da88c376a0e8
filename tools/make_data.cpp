// Writes the shipped data folder: `lumidaro_make_data <folder>` (default
// "data"); the folders Dati and Save are made when missing.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "shipped_data.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path root = argc > 1 ? argv[1] : "data";
    for (const auto& [relative, bytes] : lumidaro::ShippedData()) {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
