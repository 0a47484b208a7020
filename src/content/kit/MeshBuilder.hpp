#pragma once
#include "engine/render/Mesh.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kav::content {

// Builds low-poly meshes with vertex colours, in metres, one shape call at a time.
// Winding: seen from outside, cross(b - a, c - a) points along the face's outward normal.
// UVs are metres along the face, so a tiling texture keeps its size on any wall or floor.
class MeshBuilder {
public:
    // The material slot that following shapes go into (0 is lit, others as the caller's materials).
    MeshBuilder& SetSlot(int slot);
    // Shapes are placed by the current transform; Push composes a local frame onto it.
    void PushTransform(const kv::Matrix4& m);
    void PushTransform(const kv::Vector3& position, const kv::Vector3& eulerDegrees = {0, 0, 0},
                       const kv::Vector3& scale = {1, 1, 1});
    void PopTransform();
    // Leaves out detail up to this size, in the mesh's metres: bevels, and up to half the facets
    // of round shapes. For a far copy of a mesh, drawn where that detail is under a pixel.
    void LeaveOut(float upTo) { leaveOut_ = upTo; }
    // The largest detail it left out: zero when it is the same mesh.
    float droppedDetail() const { return dropped_; }

    // A flat polygon of three or more points in winding order (convex).
    void Polygon(std::span<const kv::Vector3> points, kv::Color color);
    void Quad(kv::Vector3 a, kv::Vector3 b, kv::Vector3 c, kv::Vector3 d, kv::Color color);
    // A quad from origin spanning u and v, split into nu × nv cells so vertex shading has room
    // to vary; its face looks along cross(u, v).
    void Grid(kv::Vector3 origin, kv::Vector3 u, kv::Vector3 v, int nu, int nv, kv::Color color);
    // Boxes set side by side along x (keys, slats), in one frame and of one colour: a far copy
    // that leaves out the gaps between them and the steps in their height and depth draws the
    // boxes from here to EndRow as one box around them all.
    void BeginRow();
    void EndRow();
    // A box around center; bevel cuts its edges and corners; subdivide splits its faces.
    void Box(kv::Vector3 center, kv::Vector3 size, kv::Color color, float bevel = 0, int subdivide = 1);
    // The faces of a box that can be seen: paint on a road needs only its top, a dike no bottom.
    enum Faces : unsigned { kNegX = 1, kPosX = 2, kBottom = 4, kTop = 8, kNegZ = 16, kPosZ = 32 };
    void OpenBox(kv::Vector3 center, kv::Vector3 size, kv::Color color, unsigned faces);
    // Upright shapes standing on base.
    void Cylinder(kv::Vector3 base, float radius, float height, kv::Color color, int segments = 12);
    void Cone(kv::Vector3 base, float radius, float height, kv::Color color, int segments = 12);
    void Sphere(kv::Vector3 center, kv::Vector3 radii, kv::Color color, int rings = 6, int segments = 10);
    // Turns a profile of (radius, height) points, bottom to top, about the y axis. Ends with a
    // radius above zero are capped unless the shape goes on beyond them.
    void Lathe(std::span<const kv::Vector2> profile, kv::Color color, int segments = 12, bool capped = true);
    // Extrudes a simple outline in the xy plane through z from -depth/2 to depth/2.
    void Extrude(std::span<const kv::Vector2> outline, float depth, kv::Color color);
    // A gable roof over a width (x) × depth (z) footprint whose eave line sits at base, the
    // ridge running along x, with overhanging eaves and stepped tile rows.
    void Roof(kv::Vector3 base, float width, float depth, float rise, float eave, kv::Color tile);

    // A square bar of the given thickness from one point to another: wires, struts, rails.
    void Beam(kv::Vector3 from, kv::Vector3 to, float thickness, kv::Color color);
    // A rope hanging between two points, sagging by sag metres at its middle.
    void Sag(kv::Vector3 from, kv::Vector3 to, float sag, float thickness, kv::Color color, int pieces = 8);

    void Merge(const MeshBuilder& other);

    // Drops the faces that lie wholly inside another closed shape of this mesh (a box, a sphere, a
    // capped turned shape that bulges nowhere inwards): no eye sees them through an opaque
    // material, yet each costs as much to draw as one that shows.
    void DropHiddenFaces();

    // Seats things in the world: darkens vertices near groundY, fading out by height above it.
    void DarkenNearGround(float groundY, float height, float strength);
    // Darkens vertices inside a room near its floor and walls, most in the corners.
    void DarkenInside(const kv::Bounds& room, float reach, float strength);
    // Varies brightness by a fixed pattern of cells, so large surfaces do not look printed.
    void Mottle(float amount, float cell);

    const std::vector<kv::Vertex>& vertices() const { return vertices_; }
    const std::vector<std::vector<std::uint32_t>>& submeshes() const { return submeshes_; }
    bool empty() const { return vertices_.empty(); }

    kv::MeshRef Build(std::string name) const;

private:
    std::uint32_t AddVertex(kv::Vector3 p, kv::Vector3 n, kv::Vector2 uv, kv::Color c);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A convex polygon turned to face away from inside (a point inside the closed shape).
    void FacetAway(std::vector<kv::Vector3> points, kv::Vector3 inside, kv::Color color);
    // How many facets a curve of this radius turning through this angle is cut into: up to half
    // as many where the difference, added to what the shape already cut, is small enough to leave
    // out. `grow` is then what pushes the coarser corners out so that their faces wrap the finer
    // ones, never cutting into them and showing what lies within.
    int Facets(int count, float radius, float turn, float already, float& grow, float& cut);
    void Turn(std::span<const kv::Vector2> profile, kv::Color color, int segments, bool capped, float already);
    void RoofSlope(kv::Vector3 eaveEdge, float width, float run, float rise, float sign, kv::Color tile);

    // A closed convex shape, in its own frame, that hides what lies wholly inside it.
    struct Solid {
        kv::Matrix4 toLocal;
        std::vector<kv::Vector2> profile;  // a turned shape's (radius, height); empty for a box
        float inset = 1;                   // how far in its facets reach, as a share of the profile's radius
        kv::Vector3 center, half, flat;    // a box, and its faces' half size inside the bevel
        float bevel = 0;
        bool Holds(kv::Vector3 p) const;
    };
    void AddTurnedSolid(std::span<const kv::Vector2> profile, int segments, bool closed);

    std::vector<kv::Vertex> vertices_;
    std::vector<std::vector<std::uint32_t>> submeshes_{{}};
    std::vector<kv::Matrix4> stack_{kv::Matrix4(1.0f)};
    int slot_ = 0;
    float leaveOut_ = 0;
    float dropped_ = 0;
    struct RowBox {
        kv::Vector3 center, size;
        kv::Color color;
        float bevel;
        int subdivide;
    };
    std::vector<RowBox> row_;
    std::vector<Solid> solids_;
    bool inRow_ = false;
};

// Gives a mesh far copies, each built again by `build` leaving out more of what only shows close
// up; a copy that saves too few triangles to be worth its switch is skipped.
void AddFarCopies(kv::Mesh& mesh, const std::function<void(MeshBuilder&)>& build);
// The mesh that `build` makes, with its far copies.
kv::MeshRef WithFarCopies(std::string name, const std::function<void(MeshBuilder&)>& build);

}  // namespace kav::content
