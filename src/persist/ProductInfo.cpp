// The file version holder.
#include <TavoCalcAPI/Persist.h>

#include <memory>

namespace {

// A new holder also starts with this as its loading version.
constexpr int kCurrentFileVersion = 14;

}  // namespace

IProductInfo* IProductInfo::m_pInstance = nullptr;

IProductInfo::IProductInfo() : m_nLoadingFileVersion(kCurrentFileVersion) {
  // The first object made becomes the instance; later ones, copies included, leave it as it is.
  if (m_pInstance == nullptr) {
    m_pInstance = this;
  }
}

IProductInfo::IProductInfo(const IProductInfo& other) : m_nLoadingFileVersion(other.m_nLoadingFileVersion) {
  if (m_pInstance == nullptr) {
    m_pInstance = this;
  }
}

// Only the version is copied; the instance pointer stays.
IProductInfo& IProductInfo::operator=(const IProductInfo& other) {
  m_nLoadingFileVersion = other.m_nLoadingFileVersion;
  return *this;
}

IProductInfo::~IProductInfo() {
  // No other living object takes over: the pointer stays null until the next construction or
  // Instance() call.
  if (m_pInstance == this) {
    m_pInstance = nullptr;
  }
}

int IProductInfo::GetCurrentFileVersion() const { return kCurrentFileVersion; }

int IProductInfo::GetLoadingFileVersion() const { return m_nLoadingFileVersion; }

void IProductInfo::SetLoadingFileVersion(int version) { m_nLoadingFileVersion = version; }

IProductInfo* IProductInfo::Instance() {
  if (m_pInstance == nullptr) {
    // Lives until the library is unloaded; registers itself on construction.
    static std::unique_ptr<IProductInfo> owned;
    owned = std::make_unique<IProductInfo>();
  }
  return m_pInstance;
}
