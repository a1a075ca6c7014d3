/*
 * Keeps one navigation mesh per scene in step with the registered surfaces and obstacles, and
 * drives the agents. Changes are not baked where they happen: they mark a scene dirty, either
 * whole or within a box, and Refresh later works through the marks, with Bake for a full rebuild
 * and BakeArea for new cuts only. Queries call Refresh first, so they see pending changes. Each
 * frame watches the obstacles, refreshes, and then steps the agents, in that order, so that agents
 * move on the updated mesh.
 */
#include "engine/navigation/NavigationSystem.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include <algorithm>

namespace engine {

namespace {

template <class T> void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list)
        if (r.Get() == &item) return;
    list.emplace_back(item);
}

// Also sweeps out references that are already empty.
template <class T> void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& r) { return !r || r.Get() == &item; });
}

// Grows [min, max] over the outlines; false when there are no points.
bool Extend(const std::vector<NavOutline>& outlines, Vector2& min, Vector2& max, bool any) {
    for (const NavOutline& o : outlines)
        for (Vector2 p : o) {
            // The first point replaces min and max outright, so their earlier values do not matter
            // while any is false. Passing the result back in as any joins several sets into one
            // box.
            min = any ? Vector2{std::min(min.x, p.x), std::min(min.y, p.y)} : p;
            max = any ? Vector2{std::max(max.x, p.x), std::max(max.y, p.y)} : p;
            any = true;
        }
    return any;
}

// A collider on an obstacle layer that still should not cut the mesh: walking characters, moving
// bodies, and what is baked already as walkable ground or as an obstacle of its own.
bool SkipLayerCollider(const Collider2D& collider) {
    if (collider.isTrigger || !collider.IsActiveAndEnabled()) return true;
    // A collider without a body counts as static and goes on to the checks below.
    if (const Rigidbody2D* body = collider.AttachedRigidbody())
        if (body->BodyType() != RigidbodyType2D::Static) return true;
    const Object& object = collider.GetObject();
    // Looking through the parents also catches colliders on an agent's child objects.
    if (object.GetComponentInParent<NavMeshAgent>()) return true;
    if (object.GetComponent<NavMeshObstacle>()) return true;
    // A surface that takes only its polygons as ground leaves its colliders free to cut.
    if (const NavMeshSurface* surface = object.GetComponent<NavMeshSurface>())
        if (surface->useColliders) return true;
    return false;
}

} // namespace

// An agent may outlive the system, so its pointers to the system and to a mesh owned here are
// cleared.
NavigationSystem::~NavigationSystem() {
    for (const Ref<NavMeshAgent>& ref : agents)
        if (NavMeshAgent* agent = ref.Get()) {
            agent->system = nullptr;
            agent->mesh = nullptr;
        }
}

void NavigationSystem::Register(NavMeshSurface& surface) {
    AddOnce(surfaces, surface);
    surface.registeredScene = surface.GetObject().GetScene();
    MarkDirty(surface.registeredScene);
}

void NavigationSystem::Unregister(NavMeshSurface& surface) {
    Remove(surfaces, surface);
    // The scene has to be marked before registeredScene is reset, as marking a null scene does
    // nothing.
    MarkDirty(surface.registeredScene);
    surface.registeredScene = nullptr;
}

void NavigationSystem::Register(NavMeshObstacle& obstacle) {
    AddOnce(obstacles, obstacle);
    obstacle.registeredScene = obstacle.GetObject().GetScene();
    obstacle.baked.clear();
    // An empty key makes the next WatchObstacles compare the outlines afresh.
    obstacle.lastKey.clear();
    std::vector<NavOutline> now;
    obstacle.CollectOutlines(CellSizeOf(obstacle.registeredScene), now);
    Commit(obstacle, std::move(now)); // a new obstacle cuts at once
}

void NavigationSystem::Unregister(NavMeshObstacle& obstacle) {
    Remove(obstacles, obstacle);
    // Committing no outlines marks just the old shape's box, so the hole is filled again. This
    // needs registeredScene, which is therefore reset last.
    Commit(obstacle, {});
    obstacle.registeredScene = nullptr;
}

// Makes the given outlines the ones to cut with and marks the box around both old and new shape: a
// move from x 0..1 to x 5..6 marks 0..6, which closes the old hole and opens the new one. BakeArea
// reads obstacle.baked, so it is set here, ahead of the bake. With no points in either shape
// nothing is marked.
void NavigationSystem::Commit(NavMeshObstacle& obstacle, std::vector<NavOutline> outlines) {
    Vector2 min, max;
    bool any = Extend(obstacle.baked, min, max, false);
    any = Extend(outlines, min, max, any);
    obstacle.baked = std::move(outlines);
    obstacle.lastSeen = obstacle.baked;
    obstacle.changed = false;
    if (any) MarkDirty(obstacle.registeredScene, min, max);
}

// Uses the first live surface of the scene, the same one whose settings Bake takes, so that edge
// strips get the same width on both routes.
float NavigationSystem::CellSizeOf(const Scene* scene) const {
    for (const Ref<NavMeshSurface>& s : surfaces)
        if (s && s->registeredScene == scene) return s->cellSize;
    return NavMeshBuildSettings{}.cellSize;
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    AddOnce(agents, agent);
    agent.system = this;
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    // Reset, not erased: the step may be walking the list.
    for (Ref<NavMeshAgent>& r : agents)
        if (r.Get() == &agent) r.Reset();
    agent.system = nullptr;
    agent.mesh = nullptr;
}

void NavigationSystem::MarkDirty(Scene* scene) {
    if (!scene) return;
    for (Dirty& d : dirty)
        if (d.scene == scene) {
            // Refresh tests whole before area, so a box marked earlier or later for this scene no
            // longer matters.
            d.whole = true;
            return;
        }
    dirty.push_back({scene, true, false, {}, {}});
}

void NavigationSystem::MarkDirty(Scene* scene, Vector2 min, Vector2 max) {
    if (!scene) return;
    for (Dirty& d : dirty)
        if (d.scene == scene) {
            // An entry made by a whole-scene mark has no valid box yet; area tells whether to grow
            // the box or start it.
            d.min = d.area ? Vector2{std::min(d.min.x, min.x), std::min(d.min.y, min.y)} : min;
            d.max = d.area ? Vector2{std::max(d.max.x, max.x), std::max(d.max.y, max.y)} : max;
            d.area = true;
            return;
        }
    dirty.push_back({scene, false, true, min, max});
}

// Marks are left waiting while a scene is being built, so its components can all register before
// one bake. The refreshing flag keeps a nested call, made while agents are placed again, from
// starting another round.
void NavigationSystem::Refresh() {
    if (refreshing || dirty.empty() || runtime.BuildingScene()) return;
    refreshing = true;
    std::vector<Dirty> todo;
    // The list is swapped out first, so marks made during the bakes collect in dirty for the next
    // call instead of changing the list being walked.
    todo.swap(dirty);
    for (const Dirty& d : todo)
        if (d.whole)
            Bake(*d.scene);
        else if (d.area)
            BakeArea(*d.scene, d.min, d.max);
    // The old meshes are gone: every agent finds its place again.
    for (const Ref<NavMeshAgent>& ref : agents)
        if (NavMeshAgent* agent = ref.Get()) {
            // Read before Place, so that what Place does to the agent cannot affect whether its
            // path is computed again.
            bool hadPath = agent->walking;
            agent->Place(agent->GetTransform().Position());
            if (hadPath) agent->ComputePath();
        }
    refreshing = false;
}

void NavigationSystem::Bake(Scene& scene) {
    NavMeshSources sources;
    NavMeshBuildSettings settings;
    bool haveSettings = false;
    int layers = 0;
    for (const Ref<NavMeshSurface>& ref : surfaces) {
        NavMeshSurface* surface = ref.Get();
        if (!surface || surface->registeredScene != &scene) continue;
        if (!haveSettings) settings = surface->Settings();
        haveSettings = true;
        surface->CollectOutlines(sources.walkable);
        // One mesh serves all surfaces, so a layer asked for by one of them cuts the ground of the
        // others too.
        layers |= surface->obstacleLayers;
    }
    for (const Ref<NavMeshObstacle>& ref : obstacles) {
        NavMeshObstacle* obstacle = ref.Get();
        if (!obstacle || obstacle->registeredScene != &scene) continue;
        // A full bake takes each obstacle as it stands now, even one still waiting to become
        // stationary, and clears changed so that it is not committed again for the same shape.
        obstacle->baked.clear();
        obstacle->CollectOutlines(settings.cellSize, obstacle->baked);
        obstacle->lastSeen = obstacle->baked;
        obstacle->changed = false;
        sources.obstacles.insert(sources.obstacles.end(), obstacle->baked.begin(), obstacle->baked.end());
    }
    std::vector<NavOutline> layerCuts;
    // The object's layer number picks a bit of the mask: layer 3 is cut when the bit of value 8 is
    // set. With an empty mask the search through all colliders is skipped.
    if (layers != 0)
        for (const Collider2D* collider : runtime.FindObjectsOfType<Collider2D>())
            if (collider->GetObject().GetScene() == &scene && ((layers >> collider->GetObject().layer) & 1) &&
                !SkipLayerCollider(*collider))
                NavMeshShapes::ColliderOutlines(*collider, settings.cellSize, layerCuts);
    sources.obstacles.insert(sources.obstacles.end(), layerCuts.begin(), layerCuts.end());

    auto entry = std::find_if(meshes.begin(), meshes.end(),
                              [&scene](const SceneMesh& m) { return m.scene == &scene; });
    if (sources.walkable.empty()) {
        if (entry != meshes.end()) meshes.erase(entry);
        return;
    }
    auto mesh = std::make_unique<NavMesh>();
    mesh->Bake(sources, settings);
    ++bakes;
    // An empty mesh is not stored, so MeshOf returns null for this scene and the samplers pass it
    // by.
    if (mesh->IsEmpty()) {
        if (entry != meshes.end()) meshes.erase(entry);
    } else if (entry != meshes.end()) {
        entry->mesh = std::move(mesh);
        // Kept for BakeArea, which does not search the layers again; changes to those colliders
        // show only after the next full bake.
        entry->layerCuts = std::move(layerCuts);
    } else {
        meshes.push_back({&scene, std::move(mesh), std::move(layerCuts)});
    }
}

void NavigationSystem::BakeArea(Scene& scene, Vector2 min, Vector2 max) {
    auto entry = std::find_if(meshes.begin(), meshes.end(),
                              [&scene](const SceneMesh& m) { return m.scene == &scene; });
    // Without a mesh there is nothing to cut; the obstacle's outlines are already in baked for a
    // later full bake.
    if (entry == meshes.end()) return;
    // The list has to hold every cut of the scene, not just the changed obstacle's, because others
    // may reach into the same box.
    std::vector<NavOutline> cuts = entry->layerCuts;
    for (const Ref<NavMeshObstacle>& ref : obstacles)
        if (const NavMeshObstacle* obstacle = ref.Get(); obstacle && obstacle->registeredScene == &scene)
            cuts.insert(cuts.end(), obstacle->baked.begin(), obstacle->baked.end());
    entry->mesh->ReplaceObstacles(cuts, min, max);
    ++bakes;
}

void NavigationSystem::WatchObstacles() {
    // Unscaled time keeps the waiting period the same when the game is slowed down or paused.
    const double clock = runtime.GetTime().unscaledTime;
    std::vector<float> key;
    for (const Ref<NavMeshObstacle>& ref : obstacles) {
        NavMeshObstacle* obstacle = ref.Get();
        if (!obstacle) continue;
        // Outlines are only built again when what they are made from has changed.
        key.clear();
        obstacle->ShapeKey(key);
        if (key != obstacle->lastKey) {
            obstacle->lastKey = key;
            std::vector<NavOutline> now;
            obstacle->CollectOutlines(CellSizeOf(obstacle->registeredScene), now);
            if (now != obstacle->lastSeen) {
                // A shape that returns to what is already cut drops the pending change, so no bake
                // follows.
                obstacle->changed = now != obstacle->baked;
                obstacle->lastSeen = std::move(now);
                obstacle->lastSeenSince = clock;
            }
        }
        if (!obstacle->changed) continue;
        // Every new shape restarts the wait: with 0.5 seconds, one last changed at 10.0 is cut on
        // the first frame at 10.5 or later. The small tolerance keeps rounding from costing
        // another frame.
        if (!obstacle->carveOnlyStationary ||
            clock - obstacle->lastSeenSince >= obstacle->carvingTimeToStationary - 1e-6)
            Commit(*obstacle, obstacle->lastSeen);
    }
}

NavMesh* NavigationSystem::MeshOf(const Scene& scene) {
    Refresh();
    for (SceneMesh& m : meshes)
        if (m.scene == &scene) return m.mesh.get();
    return nullptr;
}

// Rank comes before distance: the own scene's mesh wins over the active scene's, and that over the
// rest, so an own mesh 1.5 away beats another scene's at 0.1. Distance decides only within a rank.
// Each mesh is sampled with its own sampleDistance, and hit belongs to the mesh returned.
const NavMesh* NavigationSystem::MeshUnder(Vector2 point, const Scene* own, NavMeshHit& hit) const {
    const Scene* active = runtime.Scenes().ActiveScene();
    const NavMesh* best = nullptr;
    int bestRank = 3;
    hit = {};
    for (const SceneMesh& m : meshes) {
        NavMeshHit h;
        if (!m.mesh->SamplePosition(point, m.mesh->Settings().sampleDistance, h)) continue;
        int rank = m.scene == own ? 0 : m.scene == active ? 1 : 2;
        if (rank < bestRank || (rank == bestRank && h.distance < hit.distance)) {
            best = m.mesh.get();
            bestRank = rank;
            hit = h;
        }
    }
    return best;
}

bool NavigationSystem::SamplePosition(Vector2 point, float maxDistance, NavMeshHit& hit) {
    Refresh();
    hit = {};
    for (const SceneMesh& m : meshes) {
        NavMeshHit h;
        if (m.mesh->SamplePosition(point, maxDistance, h) && h.distance < hit.distance) hit = h;
    }
    return hit.hit;
}

bool NavigationSystem::CalculatePath(Vector2 from, Vector2 to, NavMeshPath& path) {
    Refresh();
    NavMeshHit hit;
    // There is no own scene here, so the active scene's mesh is preferred when it lies within
    // reach.
    const NavMesh* mesh = MeshUnder(from, nullptr, hit);
    if (!mesh) {
        // Clearing keeps corners of an earlier query from being taken for this result.
        path.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(from, to, path);
}

void NavigationSystem::OnFrame() {
    WatchObstacles();
    Refresh();
    const float dt = runtime.GetTime().deltaTime;
    // Indexed, with the size read each time, because a step may register agents and make the list
    // reallocate. Agents that unregister meanwhile leave empty references, which are erased after
    // the loop.
    for (size_t i = 0; i < agents.size(); ++i)
        if (NavMeshAgent* agent = agents[i].Get()) agent->Step(dt);
    std::erase_if(agents, [](const Ref<NavMeshAgent>& r) { return !r; });
}

} // namespace engine
