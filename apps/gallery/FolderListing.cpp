/*
 * Fills a list view with sections: one folder's entries grouped by kind, and a block of generated
 * rows. ListFolder clears the view, collects the entries in a map keyed by KindOf, and lets
 * AddFile turn each into a caption with two further cells, size and time. AddNumberedRows appends
 * without clearing, so it has to run after ListFolder for its rows to remain.
 */
#include "apps/gallery/FolderListing.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/IntConvert.h"

namespace gallery {
namespace {

namespace fs = std::filesystem;

// Days from 1899-12-30 (where the framework's dates start) to 1970-01-01.
constexpr double kUnixEpochDay = 25569.0;

vcl::String ModifiedText(const fs::directory_entry& Entry) {
  std::error_code error;
  const fs::file_time_type written = Entry.last_write_time(error);
  // A time that cannot be read leaves the cell empty instead of ending the listing.
  if (error) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  const double seconds =
      double(std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count());
  // Dates count in days, so 129600 s after the epoch is 1.5 days and gives 25570.5, noon on
  // 1970-01-02. No shift to local time is made here.
  return vcl::DateTimeToStr(vcl::TDateTime(kUnixEpochDay + seconds / 86400.0));
}

vcl::String KindOf(const fs::directory_entry& Entry) {
  std::error_code error;
  if (Entry.is_directory(error)) return "Folders";
  // The last dot decides: "a.tar.gz" goes under ".gz files", while a name such as ".profile" has
  // no extension.
  const std::string extension = Entry.path().extension().string();
  return extension.empty() ? "Without an extension" : extension + " files";
}

void AddFile(zu::TZuSectionItems& Items, const fs::directory_entry& Entry) {
  zu::TZuSectionItem* item = Items.Add();
  item->SetCaption(Entry.path().filename().string());
  std::error_code error;
  const bool file = Entry.is_regular_file(error);
  const std::uintmax_t bytes = file ? Entry.file_size(error) : 0;
  vcl::TStrings* cells = item->GetSubItems();
  // Rounds up to whole KiB: 1 and 1024 bytes show 1, 1025 shows 2. Anything but a regular file
  // gets an empty cell, which keeps the time in its column.
  cells->Add(file && !error ? vcl::IntToStr(vcl::Int64((bytes + 1023) / 1024)) : vcl::String());
  cells->Add(ModifiedText(Entry));
}

}  // namespace

void ListFolder(zu::TZuListView& View, const std::string& Folder) {
  zu::TZuSections* sections = View.GetSections();
  sections->BeginUpdate();
  sections->Clear();
  std::map<vcl::String, std::vector<fs::directory_entry>> byKind;
  std::error_code error;
  // A folder that cannot be opened yields an empty range, so the loop is skipped and the error is
  // reported below.
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder, error))
    byKind[KindOf(entry)].push_back(entry);
  if (error) sections->Add()->SetCaption("Cannot read " + Folder + ": " + error.message());
  // Folders first, then the kinds in name order.
  if (auto folders = byKind.find("Folders"); folders != byKind.end()) {
    // Taking the node out of the map keeps the folders from being listed again by the loop over
    // the other kinds.
    auto node = byKind.extract(folders);
    zu::TZuSection* section = sections->Add();
    section->SetCaption(node.key());
    for (const fs::directory_entry& entry : node.mapped()) AddFile(*section->GetItems(), entry);
  }
  for (const auto& [kind, entries] : byKind) {
    zu::TZuSection* section = sections->Add();
    section->SetCaption(kind);
    for (const fs::directory_entry& entry : entries) AddFile(*section->GetItems(), entry);
  }
  sections->EndUpdate();
}

void AddNumberedRows(zu::TZuListView& View, int Count) {
  zu::TZuSections* sections = View.GetSections();
  sections->BeginUpdate();
  zu::TZuSection* section = sections->Add();
  section->SetCaption(vcl::IntToStr(Count) + " numbered rows");
  zu::TZuSectionItems* items = section->GetItems();
  const vcl::TDateTime start = vcl::EncodeDate(2024, 1, 1);
  for (int i = 0; i < Count; ++i) {
    zu::TZuSectionItem* item = items->Add();
    item->SetCaption("Row " + vcl::IntToStr(i + 1));
    vcl::TStrings* cells = item->GetSubItems();
    cells->Add(vcl::IntToStr((i * 7919) % 100000));
    // The minutes wrap at 525600, which is 365 days; dividing by 1440 turns them into days. For i
    // = 1, 6151 minutes give 5 January 2024, 06:31.
    cells->Add(vcl::DateTimeToStr(start + double((i * 6151) % 525600) / 1440.0));
  }
  sections->EndUpdate();
}

}  // namespace gallery
