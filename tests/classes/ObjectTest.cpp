/*
 * Checks class references and the class registry with small classes declared here: identity and
 * ancestry, lookup by name, creation through a class reference, and the way TPersistent copies and
 * names itself. A class is registered, fetched back by its name as a TClass, and then asked to
 * create an instance. The registry is shared by the whole process, so tests that register use the
 * ClassRegistry fixture.
 */
#include <gtest/gtest.h>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"

namespace vcl {
namespace {

class TZuConsumerThing : public TComponent {
 public:
  using TComponent::TComponent;
  ZU_CLASS(TZuConsumerThing, TComponent)
};

class TPlainOptions : public TPersistent {
  ZU_CLASS(TPlainOptions, TPersistent)
  bool FConstructed = false;
  // Sets a flag that CreatesEachKindByName reads to see that creation through a class reference
  // runs this hook too.
  void AfterConstruction() override { FConstructed = true; }
};

class TAbstractPart : public TComponent {
  ZU_CLASS(TAbstractPart, TComponent)
  using TComponent::TComponent;
  // The pure virtual method makes the class abstract: it can be registered and found, but no
  // instance can be made.
  virtual void Draw() = 0;
};

class TRowItem : public TCollectionItem {
  ZU_CLASS(TRowItem, TCollectionItem)
  using TCollectionItem::TCollectionItem;
};

// Registered classes are global; every test leaves the registry as it found it.
class ClassRegistry : public ::testing::Test {
 protected:
  void TearDown() override {
    // The list takes in the ancestors as well, because registering a class brings them along:
    // TRowItem, for example, adds TCollectionItem.
    UnRegisterClasses({TZuConsumerThing::StaticClass(), TPlainOptions::StaticClass(),
                       TAbstractPart::StaticClass(), TRowItem::StaticClass(),
                       TComponent::StaticClass(), TPersistent::StaticClass(),
                       TCollectionItem::StaticClass()});
  }
};

TEST(ClassInfo, NamesAndAncestry) {
  TComponent owner(nullptr);
  // Held as a TObject pointer, so the answers below must come from the object's own class and not
  // from the pointer's type.
  TObject* thing = new TZuConsumerThing(&owner);
  EXPECT_EQ(String(thing->ClassName()), "TZuConsumerThing");
  EXPECT_EQ(thing->ClassType(), TZuConsumerThing::StaticClass());
  EXPECT_EQ(thing->ClassType()->ClassParent(), TComponent::StaticClass());
  EXPECT_TRUE(thing->InheritsFrom(TPersistent::StaticClass()));
  EXPECT_TRUE(thing->InheritsFrom(TObject::StaticClass()));
  EXPECT_FALSE(thing->InheritsFrom(TCollection::StaticClass()));
  EXPECT_FALSE(TComponent::StaticClass()->InheritsFrom(TZuConsumerThing::StaticClass()));
}

TEST_F(ClassRegistry, FindsRegisteredClassesByNameWithoutCase) {
  RegisterClass<TZuConsumerThing>();
  EXPECT_EQ(FindClass("tzuconsumerthing"), TZuConsumerThing::StaticClass());
  // Ancestors up to TPersistent come along.
  EXPECT_EQ(GetClass("TComponent"), TComponent::StaticClass());
  EXPECT_EQ(GetClass("TPersistent"), TPersistent::StaticClass());
  EXPECT_EQ(GetClass("TObject"), nullptr);

  UnRegisterClass<TZuConsumerThing>();
  // For a missing name GetClass returns nullptr, while FindClass throws.
  EXPECT_EQ(GetClass("TZuConsumerThing"), nullptr);
  try {
    FindClass("TZuConsumerThing");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TZuConsumerThing not found");
  }
}

namespace other {
// Has the same class name as the one above but a class reference of its own, which makes the name
// clash.
class TZuConsumerThing : public TComponent {
  ZU_CLASS(TZuConsumerThing, TComponent)
  using TComponent::TComponent;
};
}  // namespace other

TEST_F(ClassRegistry, RefusesAnotherClassUnderATakenName) {
  RegisterClass<TZuConsumerThing>();
  RegisterClass<TZuConsumerThing>();  // the same class again is fine
  EXPECT_THROW(RegisterClass<other::TZuConsumerThing>(), EFilerError);
  // The refused registration leaves the first class in its place.
  EXPECT_EQ(FindClass("TZuConsumerThing"), TZuConsumerThing::StaticClass());
}

TEST_F(ClassRegistry, CreatesEachKindByName) {
  RegisterClasses({TZuConsumerThing::StaticClass(), TPlainOptions::StaticClass(),
                   TRowItem::StaticClass(), TAbstractPart::StaticClass()});
  TComponent owner(nullptr);

  TComponent* thing = FindClass("TZuConsumerThing")->CreateComponent(&owner);
  EXPECT_EQ(thing->ClassType(), TZuConsumerThing::StaticClass());
  EXPECT_EQ(thing->GetOwner(), &owner);

  // The new object has no owner, so the test frees it itself.
  TPersistent* options = FindClass("TPlainOptions")->CreatePersistent();
  EXPECT_TRUE(static_cast<TPlainOptions*>(options)->FConstructed);
  options->Free();

  TCollection rows(TRowItem::StaticClass());
  // CreateItem also puts the item into the collection, where it takes index 0.
  TCollectionItem* row = FindClass("TRowItem")->CreateItem(&rows);
  EXPECT_EQ(rows.GetItem(0), row);

  TClass abstractPart = FindClass("TAbstractPart");
  // The class descends from TComponent, yet the answer is false, as it cannot be created.
  EXPECT_FALSE(abstractPart->IsComponentClass());
  EXPECT_THROW(abstractPart->CreateComponent(&owner), EInvalidOperation);
  // The create call must fit the kind of class: a component needs CreateComponent.
  EXPECT_THROW(FindClass("TZuConsumerThing")->CreatePersistent(), EInvalidOperation);
}

// A picture that only knows how to copy itself into a bitmap, the way graphics do.
class TBitmapLike : public TPersistent {
  ZU_CLASS(TBitmapLike, TPersistent)
  String FCopiedFrom;
};

class TPictureLike : public TPersistent {
  ZU_CLASS(TPictureLike, TPersistent)
  TPersistent* FOwner = nullptr;
  // GetNamePath follows this owner, so setting FOwner is enough to change the path.
  TPersistent* GetOwner() const override { return FOwner; }

 protected:
  void AssignTo(TPersistent* Dest) override {
    if (auto* bitmap = dynamic_cast<TBitmapLike*>(Dest)) {
      bitmap->FCopiedFrom = ClassName();
      return;
    }
    // A target of an unknown class goes to the base method, which raises the conversion error.
    TPersistent::AssignTo(Dest);
  }
};

TEST(Persistent, AssignFallsBackToTheSourcesAssignTo) {
  TBitmapLike bitmap;
  TPictureLike picture;
  // TBitmapLike has no Assign of its own, so the inherited one asks the source to copy itself
  // through AssignTo.
  bitmap.Assign(&picture);
  EXPECT_EQ(bitmap.FCopiedFrom, "TPictureLike");

  // The message names the source first and the target second; a null source appears as "nil".
  struct TCase {
    TPersistent* Dest;
    TPersistent* Source;
    const char* Message;
  } cases[] = {{&picture, &bitmap, "Cannot assign a TBitmapLike to a TPictureLike"},
               {&bitmap, nullptr, "Cannot assign a nil to a TBitmapLike"}};
  for (const TCase& c : cases) {
    try {
      c.Dest->Assign(c.Source);
      ADD_FAILURE() << c.Message;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(Persistent, NamePathFollowsTheOwners) {
  TComponent form(nullptr);
  form.SetName("Form1");
  TPictureLike picture;
  EXPECT_EQ(picture.GetNamePath(), "TPictureLike");
  picture.FOwner = &form;
  EXPECT_EQ(picture.GetNamePath(), "Form1.TPictureLike");
}

}  // namespace
}  // namespace vcl
