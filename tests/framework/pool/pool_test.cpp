#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/pool/AEntity.h"
#include "framework/pool/CompoentPoolObj.h"
#include "framework/pool/GameObjPoolObj.h"
#include "framework/pool/MonoGamePoolObj.h"
#include "engine/input/UiInput.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "framework/pool/PoolTest.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "tests/common/GameFixture.h"

using namespace engine;
using namespace Common::Pool;

namespace pool_test {

// A plain pooled value whose hooks write a journal.
struct Shot {
    int power = 0;
};
std::vector<std::string>* g_journal = nullptr;

class ShotPoolObj : public PoolObject<Shot> {
public:
    explicit ShotPoolObj(Shot shot) : PoolObject(shot) {}
    void OnSpawn() override { Note("spawn"); }
    void OnRecycle() override { Note("recycle"); }
    void OnDestory() override { Note("destroy"); }
    std::shared_ptr<PoolObject<Shot>> Clone() override { return std::make_shared<ShotPoolObj>(*Target()); }

private:
    void Note(const char* what) {
        if (g_journal) g_journal->push_back(Str(what, " ", Id()));
    }
};

class Spark : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Spark>();
        copy->heat = heat;
        return copy;
    }
    int heat = 0;
};

class Cell : public AEntity<Cell> {
public:
    void Init() override {
        ++inits;
        initPosition = transform().Position();
        initParent = transform().Parent();
    }
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Cell>();
        CopyEntityFieldsTo(*copy);
        return copy;
    }
    int inits = 0;
    Vector3 initPosition;
    Transform* initParent = nullptr;
};

class ObjectPoolTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g_journal = &journal;
    }
    void TearDown() override {
        g_journal = nullptr;
        GameTest::TearDown();
    }
    std::vector<std::string> journal;
};

TEST_F(ObjectPoolTest, SpawnsCloneWithRisingIdsAndReuseTheEarliestReturned) {
    auto pool = ObjectPool<Shot>::Creat(std::make_shared<ShotPoolObj>(Shot{3}));
    auto a = pool->SpawnObj(), b = pool->SpawnObj(), c = pool->SpawnObj();
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(b->Id(), 1);
    EXPECT_EQ(c->Id(), 2);
    EXPECT_TRUE(a->IsUsed());
    EXPECT_EQ(a->Target()->power, 3) << "clones copy the template";

    pool->RecycleObj(b);
    pool->RecycleObj(0);  // by id
    EXPECT_EQ(pool->RemainCount(), 2);
    EXPECT_FALSE(b->IsUsed());
    EXPECT_EQ(pool->SpawnObj(), b) << "first in, first out";
    EXPECT_EQ(pool->RemainCount(), 1);
    EXPECT_EQ(pool->SpawnObj(), a);
    EXPECT_EQ(pool->RemainCount(), 0);
    EXPECT_EQ(pool->AllCloneCount(), 3) << "nothing was cloned for the reuses";

    // Giving back twice, an unknown id, or another pool's object changes nothing.
    pool->RecycleObj(c);
    pool->RecycleObj(c);
    pool->RecycleObj(99);
    auto other = ObjectPool<Shot>::Creat(std::make_shared<ShotPoolObj>(Shot{}));
    auto foreign = other->SpawnObj();
    pool->RecycleObj(foreign);
    EXPECT_EQ(pool->RemainCount(), 1);
    EXPECT_TRUE(foreign->IsUsed()) << "a pool takes back only its own objects";
    pool->RecycleObjs(std::vector<int>{0, 1});
    EXPECT_EQ(pool->RemainCount(), 3);
}

TEST_F(ObjectPoolTest, ReleaseEndsOnlyWaitingObjectsAndIdsAreNeverReused) {
    auto pool = ObjectPool<Shot>::Creat(std::make_shared<ShotPoolObj>(Shot{}));
    auto a = pool->SpawnObj(), b = pool->SpawnObj(), c = pool->SpawnObj();
    pool->RecycleObjs(std::vector<ObjectPool<Shot>::Item>{a, c});
    journal.clear();

    pool->ReleaseUnUsed();
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy 0", "destroy 2"}));
    EXPECT_EQ(pool->RemainCount(), 0);
    EXPECT_EQ(b->Id(), 1);
    EXPECT_TRUE(b->IsUsed());
    EXPECT_EQ(pool->SpawnObj()->Id(), 3);
}

TEST_F(ObjectPoolTest, DestoryEndsEverythingAndLateReturnsChangeNothing) {
    auto pool = ObjectPool<Shot>::Creat(std::make_shared<ShotPoolObj>(Shot{}));
    auto a = pool->SpawnObj(), b = pool->SpawnObj();
    pool->RecycleObj(a);
    journal.clear();

    pool->Destory();
    EXPECT_EQ(journal.size(), 2u) << "waiting and in-use objects alike";
    EXPECT_FALSE(b->IsUsed());
    journal.clear();
    pool->RecycleObj(b);
    pool->RecycleObj(1);
    EXPECT_TRUE(journal.empty()) << "no recycle hook for an ended object";
    EXPECT_EQ(pool->RemainCount(), 0);
    EXPECT_EQ(pool->SpawnObj()->Id(), 2) << "the pool stays usable; ids continue";
}

TEST_F(ObjectPoolTest, SceneObjectsComeBackActiveAtUnitScaleAndTheTemplateStaysPut) {
    GameObject* tmpl = GameObject::Create("Hit");
    tmpl->GetTransform().SetPosition({5, 5, 5});
    tmpl->GetTransform().SetLocalScale({2, 2, 2});
    tmpl->SetActive(false);
    auto pool = ObjectPool<GameObject>::Creat(std::make_shared<GameObjPoolObj>(tmpl));

    auto item = pool->SpawnObj();
    GameObject* g = item->Target();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, tmpl);
    EXPECT_TRUE(g->ActiveSelf());
    EXPECT_EQ(g->GetTransform().Position(), Vector3::zero()) << "clones start at the world origin";
    EXPECT_EQ(g->GetTransform().LocalScale(), Vector3::one());
    EXPECT_EQ(g->GetTransform().Parent(), nullptr);

    g->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    pool->RecycleObj(item);
    EXPECT_FALSE(g->ActiveSelf());
    EXPECT_EQ(pool->SpawnObj()->Target(), g);
    EXPECT_TRUE(g->ActiveSelf());
    EXPECT_EQ(g->GetTransform().LocalScale(), Vector3::one()) << "a shrunk object is restored";
    EXPECT_FALSE(tmpl->ActiveSelf()) << "the template is never handed out";

    Ref<GameObject> clone = g;
    pool->Destory();
    E().Step();
    EXPECT_FALSE(clone);
    EXPECT_TRUE(Ref<GameObject>(tmpl)) << "nor destroyed";
}

TEST_F(ObjectPoolTest, AWaitingObjectDestroyedElsewhereIsNeverHandedOut) {
    GameObject* tmpl = GameObject::Create("Hit");
    DontDestroyOnLoad(tmpl);
    auto pool = ObjectPool<GameObject>::Creat(std::make_shared<GameObjPoolObj>(tmpl));
    auto item = pool->SpawnObj();
    pool->RecycleObj(item);

    // Clones are root objects of the active scene: a scene load takes them.
    W().RegisterScene("Next", [] {});
    W().LoadScene("Next");
    E().Step();
    ASSERT_EQ(item->Target(), nullptr);

    auto next = pool->SpawnObj();
    ASSERT_NE(next->Target(), nullptr) << "a fresh clone instead of the dead one";
    EXPECT_EQ(next->Id(), 1);
    EXPECT_EQ(pool->SpawnedCount(), 1) << "the dead one is forgotten";

    // With the template gone nothing can be cloned: nothing, with one error line.
    Destroy(tmpl);
    EXPECT_EQ(pool->SpawnObj(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
}

TEST_F(ObjectPoolTest, ComponentKindsCopyTheirObjectOrAddComponents) {
    GameObject* tmpl = GameObject::Create("SparkTemplate");
    Spark* spark = tmpl->AddComponent<Spark>();
    spark->heat = 9;
    tmpl->SetActive(false);
    auto sparks = ObjectPool<Spark>::Creat(std::make_shared<MonoGamePoolObj<Spark>>(spark));
    auto s = sparks->SpawnObj();
    ASSERT_NE(s->Target(), nullptr);
    EXPECT_NE(&s->Target()->gameObject(), tmpl);
    EXPECT_EQ(s->Target()->heat, 9);
    EXPECT_TRUE(s->Target()->gameObject().ActiveSelf());
    sparks->RecycleObj(s);
    EXPECT_FALSE(s->Target()->gameObject().ActiveSelf());

    GameObject* host = GameObject::Create("Host");
    Spark* first = host->AddComponent<Spark>();
    auto extras = ObjectPool<Spark>::Creat(std::make_shared<CompoentPoolObj<Spark>>(first));
    auto e = extras->SpawnObj();
    EXPECT_EQ(&e->Target()->gameObject(), host) << "new components on the same object";
    EXPECT_NE(e->Target(), first);
    EXPECT_TRUE(e->Target()->Enabled());
    extras->RecycleObj(e);
    EXPECT_FALSE(e->Target()->Enabled());
    Ref<Spark> extra = e->Target();
    extras->Destory();
    E().Step();
    EXPECT_FALSE(extra) << "the component is destroyed";
    EXPECT_TRUE(Ref<GameObject>(host)) << "its object stays";
    EXPECT_EQ(host->GetComponents<Spark>().size(), 1u);
}

TEST_F(ObjectPoolTest, RegistryKeysPoolsByTypeAndNameAndWarnsOnRepeats) {
    GameObject* holder = GameObject::Create("Pools");
    holder->AddComponent<ObjectPoolCompoent>();
    ObjectPoolCompoent* pools = ObjectPoolCompoent::Instance();
    ASSERT_NE(pools, nullptr) << "the component publishes itself when it wakes";

    GameObject* tmpl = GameObject::Create("Hit");
    tmpl->SetActive(false);
    auto hits = pools->CreatPool<GameObject>(std::make_shared<GameObjPoolObj>(tmpl), "fx");
    auto shots = pools->CreatPool<Shot>(std::make_shared<ShotPoolObj>(Shot{}), "fx");
    ASSERT_TRUE(hits && shots);
    EXPECT_NE(static_cast<void*>(hits.get()), static_cast<void*>(shots.get())) << "same name, other type";

    auto again = pools->CreatPool<GameObject>(std::make_shared<GameObjPoolObj>(nullptr), "fx");
    EXPECT_EQ(again, hits) << "the first pool is returned";
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Has("thePool of the type:engine::GameObject  has already exist")) << log_.Dump();
    EXPECT_EQ(pools->TryGetPool<GameObject>("fx"), hits);
    EXPECT_EQ(pools->TryGetPool<GameObject>("other"), nullptr);

    Ref<GameObject> spawned = hits->SpawnObj()->Target();
    pools->DestoryPool<GameObject>("fx");
    E().Step();
    EXPECT_FALSE(spawned) << "destroying a pool ends its objects";
    EXPECT_EQ(pools->TryGetPool<GameObject>("fx"), nullptr);
    EXPECT_NE(hits->SpawnObj(), nullptr) << "a caller that kept the pool still holds a working one";
    pools->DestoryPool<GameObject>("fx");
    EXPECT_TRUE(log_.Has("thePool of the type:engine::GameObject  has not exist")) << log_.Dump();

    auto shot = shots->SpawnObj();
    shots->RecycleObj(shot);
    pools->Manager().ReleaseAllUnUse();
    EXPECT_EQ(shots->RemainCount(), 0);
    pools->Manager().DestoryAllPool();
    EXPECT_EQ(pools->Manager().PoolCount(), 0);

    Destroy(holder);
    EXPECT_EQ(ObjectPoolCompoent::Instance(), nullptr);
}

TEST_F(ObjectPoolTest, DeveloperComponentSpawnsOnKeyOneAndGivesBackTheOldestOnKeyTwo) {
    UiInput& input = E().GetInput();
    GameObject::Create("Pools")->AddComponent<ObjectPoolCompoent>();
    GameObject* target = GameObject::Create("Target");
    target->SetActive(false);
    auto* tester = GameObject::Create("Tester")->AddComponent<Common::Pool::PoolTest>();
    tester->SetPoolTarget(target);
    E().Step();
    auto pool = ObjectPoolCompoent::Instance()->TryGetPool<GameObject>("testPool");
    ASSERT_NE(pool, nullptr);

    input.KeyDown("Alpha1");
    E().Step();
    input.KeyDown("Alpha1");
    E().Step();
    ASSERT_EQ(tester->SpawnedQueue().size(), 2u);
    auto oldest = tester->SpawnedQueue().front();
    input.KeyDown("Alpha2");
    E().Step();
    EXPECT_EQ(tester->SpawnedQueue().size(), 1u);
    EXPECT_FALSE(oldest->IsUsed());
    EXPECT_EQ(pool->RemainCount(), 1);
    E().Step();
    EXPECT_EQ(pool->RemainCount(), 1) << "nothing without a key";
}

class EntityTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        screen = GameObject::Create("Screen");
        content = GameObject::Create("Content", &screen->GetTransform());
        cellTemplate = GameObject::Create("Cell", &screen->GetTransform())->AddComponent<Cell>();
        cellTemplate->gameObject().SetActive(false);
    }
    std::vector<Cell*> Fill(int rows) {
        auto& cells = ReuseableObjectManagers<Cell>::Instance();
        cells.CleanAll();
        std::vector<Cell*> out;
        for (int i = 0; i < rows; ++i) out.push_back(cells.Creat(cellTemplate, &content->GetTransform(), Vector3::one(), -1));
        return out;
    }
    static EntityManager<Cell>* ManagerOf(Cell* c) { return dynamic_cast<EntityManager<Cell>*>(c->GetManager()); }

    GameObject* screen = nullptr;
    GameObject* content = nullptr;
    Cell* cellTemplate = nullptr;
};

TEST_F(EntityTest, RefillingAListReusesTheSameCopiesOldestFirst) {
    std::vector<Cell*> five = Fill(5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(five[i], nullptr);
        EXPECT_EQ(five[i]->gameObject().Name(), std::to_string(i)) << "copies are named in creation order";
        EXPECT_TRUE(five[i]->gameObject().ActiveSelf());
        EXPECT_EQ(five[i]->transform().Parent(), &content->GetTransform());
        EXPECT_EQ(five[i]->transform().GetSiblingIndex(), i);
        EXPECT_EQ(five[i]->inits, 1);
    }
    EntityManager<Cell>* manager = ManagerOf(five[0]);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->TrashCan()->gameObject().Name(), "Cell Trashcan");

    std::vector<Cell*> three = Fill(3);
    EXPECT_EQ(three, (std::vector<Cell*>{five[0], five[1], five[2]})) << "the three oldest parked ones";
    EXPECT_EQ(manager->CopyCount(), 5) << "no new copies";
    for (Cell* parked : {five[3], five[4]}) {
        EXPECT_FALSE(parked->gameObject().ActiveSelf());
        EXPECT_EQ(parked->transform().Parent(), manager->TrashCan());
    }
    EXPECT_EQ(manager->UnUse().size(), 2u);
    EXPECT_EQ(five[0]->inits, 2);
}

TEST_F(EntityTest, OneManagerPerTemplateAndEachWithItsOwnTrashCan) {
    auto& cells = ReuseableObjectManagers<Cell>::Instance();
    Cell* a = cells.Creat(cellTemplate);
    Cell* b = cells.Creat(cellTemplate);
    EXPECT_EQ(a->GetManager(), b->GetManager());
    EXPECT_TRUE(a->gameObject().ActiveSelf()) << "handed out where it was made, without set-up";
    EXPECT_EQ(a->inits, 0);

    Cell* otherTemplate = GameObject::Create("Row")->AddComponent<Cell>();
    Cell* c = cells.Creat(otherTemplate);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->GetManager(), a->GetManager());
    EXPECT_EQ(ManagerOf(c)->TrashCan()->gameObject().Name(), "Row Trashcan");
    EXPECT_NE(ManagerOf(c)->TrashCan(), ManagerOf(a)->TrashCan());

    // Another variant of the same template gets its own manager too.
    otherTemplate->SetIndex(1);
    EXPECT_NE(cells.Creat(otherTemplate)->GetManager(), c->GetManager());

    // A template's own trash parent becomes the trash can.
    GameObject* bin = GameObject::Create("Bin");
    Cell* binned = GameObject::Create("Binned")->AddComponent<Cell>();
    binned->SetTrashParent(bin);
    EXPECT_EQ(&ManagerOf(cells.Creat(binned))->TrashCan()->gameObject(), bin);
    EXPECT_EQ(bin->Name(), "Binned Trashcan");
}

TEST_F(EntityTest, PlacementByIndexAndSetUpOrder) {
    auto& cells = ReuseableObjectManagers<Cell>::Instance();
    GameObject::Create("existing", &content->GetTransform());
    Cell* last = cells.Creat(cellTemplate, &content->GetTransform(), -1);
    Cell* first = cells.Creat(cellTemplate, &content->GetTransform(), 0);
    EXPECT_EQ(last->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
    EXPECT_NE(first->initParent, &content->GetTransform()) << "this form sets up before the move";

    EntityManager<Cell>* manager = ManagerOf(first);
    Cell* placed = manager->Creat(&content->GetTransform(), Vector3{1, 2, 3}, Vector3{0, 90, 0}, Vector3{2, 2, 2}, 1);
    EXPECT_EQ(placed->initParent, &content->GetTransform()) << "the full form sets up after placing";
    EXPECT_EQ(placed->initPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(placed->transform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(placed->transform().GetSiblingIndex(), 1);
}

TEST_F(EntityTest, GivingBackTwiceParksOnce) {
    auto& cells = ReuseableObjectManagers<Cell>::Instance();
    Cell* cell = cells.Creat(cellTemplate, &content->GetTransform(), -1);
    EntityManager<Cell>* manager = ManagerOf(cell);
    cells.Recycle(cell);
    cell->DestroyObject();
    EXPECT_EQ(manager->UnUse().size(), 1u);
    EXPECT_TRUE(manager->InUse().empty());
    EXPECT_EQ(cells.Creat(cellTemplate), cell);

    // The template was never handed out by a manager: giving it back only warns.
    cellTemplate->DestroyObject();
    EXPECT_TRUE(log_.Contains("was not made by a manager")) << log_.Dump();
}

TEST_F(EntityTest, AnEntityOutlivingItsManagerOnlyWarnsWhenGivenBack) {
    auto manager = std::make_unique<EntityManager<Cell>>(cellTemplate, nullptr);
    Cell* cell = manager->Creat(&content->GetTransform(), -1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetManager(), manager.get());
    manager.reset();
    EXPECT_EQ(cell->GetManager(), nullptr) << "the checked reference went empty with the manager";
    cell->DestroyObject();  // would call into the freed manager
    EXPECT_TRUE(log_.Contains("its manager is gone")) << log_.Dump();
    EXPECT_TRUE(cell->gameObject().ActiveSelf()) << "nothing took it back";
}

TEST_F(EntityTest, EntitiesLostWithTheirScreenDropOutAndParkedOnesSurviveSceneLoads) {
    std::vector<Cell*> rows = Fill(3);
    EntityManager<Cell>* manager = ManagerOf(rows[0]);
    auto& cells = ReuseableObjectManagers<Cell>::Instance();
    cells.Recycle(rows[2]);
    Ref<Cell> parked = rows[2];

    // The screen (with the template and the handed-out rows) goes with the scene.
    W().RegisterScene("Next", [] {});
    W().LoadScene("Next");
    E().Step();
    EXPECT_TRUE(parked) << "the trash can is kept across scene loads";
    ASSERT_NE(manager->TrashCan(), nullptr);

    cells.CleanAll();  // must skip the dead rows
    EXPECT_TRUE(manager->InUse().empty());
    EXPECT_EQ(manager->Creat(), parked.Get()) << "the parked copy is still handed out";
    EXPECT_EQ(manager->Creat(), nullptr) << "nothing parked and the template is gone: nothing";
    EXPECT_TRUE(log_.Contains("template entity is gone")) << log_.Dump();
}

TEST_F(EntityTest, EachRunStartsWithAnEmptyRegistry) {
    Fill(2);
    engine_.reset();
    SetUp();  // a new engine, and a new screen in it
    std::vector<Cell*> rows = Fill(1);
    ASSERT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[0]->gameObject().Name(), "0") << "a new manager in the new run";
}

}  // namespace pool_test
