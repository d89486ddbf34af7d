// Runs on the build machine: encodes the pages and writes the definitions that forms/packages.h declares.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "forms/encoder/form_package.h"
#include "forms/encoder/store_images.h"
#include "forms/formset.h"

namespace forms {
namespace {

class SourceFile {
 public:
  SourceFile() { text_ << "// Generated from the pages under forms/. Do not edit.\n#include \"forms/packages.h\"\n"; }

  void DefinePackageArray(const std::string& name, const Blob& packages) {
    DefineBytes(name, Blob{}.Put(static_cast<UINT32>(sizeof(UINT32) + packages.size())).Append(packages));
    text_ << "constinit const Bytes " << name << "{" << name << "Bytes};\n";
  }

  void DefineImages(const std::string& name, const std::vector<const VarStore*>& stores,
                    const std::map<const VarStore*, Blob>& images) {
    for (const VarStore* store : stores) DefineBytes(AsciiName(*store), images.at(store));
    text_ << "\nconstexpr StoreImage " << name << "Table[] = {\n";
    for (const VarStore* store : stores) {
      text_ << "    {&stores::" << AsciiName(*store) << ", " << AsciiName(*store) << "Bytes},\n";
    }
    text_ << "};\nconstinit const std::span<const StoreImage> " << name << "{" << name << "Table};\n";
  }

  void Save(const std::string& path) const {
    std::ofstream file{path};
    file << text_.str();
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
  }

 private:
  void DefineBytes(const std::string& name, const Blob& bytes) {
    text_ << "\nconstexpr UINT8 " << name << "Bytes[] = {";
    for (UINTN i = 0; i < bytes.size(); ++i) text_ << (i % 32 == 0 ? "\n    " : "") << unsigned{bytes[i]} << ',';
    text_ << "\n};\n";
  }

  std::ostringstream text_;
};

void Generate(const std::string& driverDataPath, const std::string& platformDataPath) {
  const Formset formset = AdvancedFormset();
  const FormsetIndex index{formset};
  const StringTable strings{formset, index};
  const auto images = BuildStoreImages(formset, index);

  SourceFile driverData;
  driverData.DefinePackageArray("AdvancedStringPackages", strings.EncodePackages());
  driverData.DefinePackageArray("AdvancedFormPackages", EncodeFormPackage(formset, index, strings));
  driverData.DefineImages("BuiltInDefaultImages", formset.Images.Stores, images);
  driverData.Save(driverDataPath);

  std::vector<const VarStore*> platformStores = formset.Stores;
  for (const VarStore* store : formset.Images.Stores) std::erase(platformStores, store);
  SourceFile platformData;
  platformData.DefineImages("PlatformStoreDefaults", platformStores, images);
  platformData.Save(platformDataPath);
}

}  // namespace
}  // namespace forms

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: encode_forms DRIVER_DATA.cpp PLATFORM_DATA.cpp\n";
    return 2;
  }
  try {
    forms::Generate(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
