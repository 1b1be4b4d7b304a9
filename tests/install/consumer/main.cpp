// A tiny application of the installed library, through its umbrella header only: a component
// class of its own, registered and owned, beside the package's own classes.
#include <cstdio>

#include "ZuPackage10/ZuPackage10.h"

class TZuConsumerThing : public vcl::TComponent {
 public:
  using TComponent::TComponent;
  ZU_CLASS(TZuConsumerThing, vcl::TComponent)
};

int main() {
  zu::InitializePackage();
  vcl::RegisterClass<TZuConsumerThing>();
  vcl::TComponent owner(nullptr);
  auto* thing = new TZuConsumerThing(&owner);
  std::printf("consumer: %s %s %s\n", vcl::IntToStr(vcl::StrToInt("42")).c_str(),
              vcl::String(thing->ClassName()).c_str(), vcl::FindClass("TZuSimpleGrid")->Name());
  zu::FinalizePackage();
  return 0;
}
