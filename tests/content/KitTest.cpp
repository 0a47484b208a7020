/*
 * Checks the palette, the mesh builder and the picture painter by measuring what they produce,
 * with no stored meshes or images to compare against. Meshes are judged by edges, volume, bounds,
 * triangle counts and vertex colours. Weld and ExpectClosedAndOutward work as a pair: the first
 * gives corners at the same place a common number, the second uses those numbers to see whether
 * the surface closes. Most mesh tests run through a table of cases whose functions draw a shape
 * into a fresh builder, so one case cannot affect the next.
 */
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

using namespace kav::content;
using kv::Vector2;
using kv::Vector3;

namespace {

TEST(Palette, NamesAreUniqueAndFoundAgain) {
    const auto swatches = PaletteSwatches();
    EXPECT_GE(swatches.size(), 36u);
    EXPECT_LE(swatches.size(), 48u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        // The second member of the result is false when the name was already in the set.
        EXPECT_TRUE(names.insert(swatches[i].name).second) << "duplicate " << swatches[i].name;
        ASSERT_TRUE(FindTone(swatches[i].name).has_value());
        // A tone's numeric value is its position among the swatches, so the enum and the table
        // must keep the same order.
        EXPECT_EQ(static_cast<std::size_t>(*FindTone(swatches[i].name)), i);
    }
    EXPECT_FALSE(FindTone("terracotta").has_value());  // names are exact
}

struct Welded {
    std::vector<int> ids;  // per vertex, one id per distinct position
};

// Faces may have separate vertices at a shared corner, for instance to carry different normals, so
// vertex indices alone do not show which faces touch. This numbers the positions instead.
Welded Weld(const MeshBuilder& b) {
    std::map<std::array<long, 3>, int> seen;
    Welded w;
    for (const kv::Vertex& v : b.vertices()) {
        // Positions are rounded to a tenth of a millimetre: 0.30000 and 0.30004 both give 3000 and
        // count as one corner, while 0.3002 gives 3002.
        const std::array<long, 3> key{std::lround(v.position.x * 1e4), std::lround(v.position.y * 1e4),
                                      std::lround(v.position.z * 1e4)};
        // The map's size before the insertion is the next free number, and a position already
        // present keeps its old one. The positions P, Q, P get the ids 0, 1, 0.
        w.ids.push_back(seen.emplace(key, int(seen.size())).first->second);
    }
    return w;
}

// A closed surface: every edge is met once in each direction. Outward: the enclosed volume is
// positive, and every face agrees with its vertices' normals.
void ExpectClosedAndOutward(const MeshBuilder& b, float expectedVolume, const std::string& name) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(b.empty());
    const Welded w = Weld(b);
    // The key is a directed edge, from one corner id to the next, so the two directions are
    // counted apart.
    std::map<std::pair<int, int>, int> edges;
    double volume = 0;
    int disagreeing = 0;
    for (const auto& list : b.submeshes())
        for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
            const std::array<std::uint32_t, 3> tri{list[t], list[t + 1], list[t + 2]};
            // A triangle with the ids 5, 7, 9 adds 5-7, 7-9 and 9-5. The neighbour across the
            // first edge must run it as 7-5.
            for (int k = 0; k < 3; ++k) ++edges[{w.ids[tri[k]], w.ids[tri[(k + 1) % 3]]}];
            const Vector3 a = b.vertices()[tri[0]].position, c1 = b.vertices()[tri[1]].position,
                          c2 = b.vertices()[tri[2]].position;
            // Adds the signed volume of the tetrahedron between the origin and each triangle. Over
            // a closed surface the parts outside the shape cancel, so the shape need not contain
            // the origin, and a shape turned inside out gives a negative sum.
            volume += glm::dot(a, glm::cross(c1, c2)) / 6.0;
            const Vector3 face = glm::cross(c1 - a, c2 - a);
            const Vector3 n = b.vertices()[tri[0]].normal + b.vertices()[tri[1]].normal + b.vertices()[tri[2]].normal;
            // A triangle without area has no direction and is skipped. The three normals are added
            // up, so on a rounded shape they need to agree with the face just on the whole.
            if (glm::length(face) > 1e-9f && glm::dot(face, n) <= 0) ++disagreeing;
        }
    int open = 0;
    for (const auto& [e, count] : edges) {
        // Both ends lie at one position, as where a side shrinks to a point, and such an edge has
        // no opposite to look for.
        if (e.first == e.second) continue;
        auto back = edges.find({e.second, e.first});
        // A count above one means that two faces run the edge in the same direction, which is
        // either a doubled face or one turned the wrong way.
        if (count != 1 || back == edges.end() || back->second != 1) ++open;
    }
    EXPECT_EQ(open, 0) << "edges without exactly one opposite";
    EXPECT_EQ(disagreeing, 0) << "faces turned against their normals";
    // The tolerance of 12 percent is for shapes that only come near the ideal: a cylinder with 24
    // sides holds about 1.1 percent less than a round one, and a bevel cuts a little off a box.
    EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.12);
}

TEST(MeshBuilder, ShapesAreClosedWithOutwardNormals) {
    constexpr float kPi = 3.14159265f;
    // Points are radius and height, from the bottom up. The three cone sections between them add
    // up to about 0.165, the volume expected of the lathe below.
    const std::array vase{Vector2{0.2f, 0}, Vector2{0.3f, 0.4f}, Vector2{0.15f, 0.8f}, Vector2{0.2f, 1.0f}};
    // An L of two blocks, 2 by 1 and 1 by 2, so its area is 4 and half a metre of depth gives the
    // volume 2.
    const std::array ell{Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 1}, Vector2{1, 1}, Vector2{1, 3}, Vector2{0, 3}};
    struct Case {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> build;
    };
    // Volumes are worked out by hand. The beam runs from the origin to (1, 1, 1.4142), a length of
    // 2, with a section of 0.1 by 0.1, which gives 0.02. The mirrored box has a negative scale on
    // one axis, which reverses the order of a triangle's corners, so the builder has to turn them
    // back for the volume to stay positive.
    const std::vector<Case> cases{
        {"box", 6,
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {1, 2, 3}, kv::Color::White());
         }},
        {"bevelled box", 6,
         [](MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 2, 3}, kv::Color::White(), 0.1f);
         }},
        {"subdivided box", 1,
         [](MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 1, 1}, kv::Color::White(), 0, 4);
         }},
        {"mirrored box", 1,
         [](MeshBuilder& b) {
             b.PushTransform({0, 0, 0}, {0, 30, 0}, {-1, 1, 1});
             b.Box({0.5f, 0.5f, 0.5f}, {1, 1, 1}, kv::Color::White(), 0.05f);
         }},
        {"cylinder", kPi * 0.25f * 2,
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 0.5f, 2, kv::Color::White(), 24);
         }},
        {"cone", kPi * 1 * 3 / 3.0f,
         [](MeshBuilder& b) {
             b.Cone({0, 0, 0}, 1, 3, kv::Color::White(), 24);
         }},
        {"sphere", 4.0f / 3.0f * kPi,
         [](MeshBuilder& b) {
             b.Sphere({0, 1, 0}, {1, 1, 1}, kv::Color::White(), 12, 24);
         }},
        {"lathe", 0.165f, [&](MeshBuilder& b) { b.Lathe(vase, kv::Color::White(), 16); }},
        {"concave extrusion", 4 * 0.5f, [&](MeshBuilder& b) { b.Extrude(ell, 0.5f, kv::Color::White()); }},
        {"beam", 0.01f * 2,
         [](MeshBuilder& b) {
             b.Beam({0, 0, 0}, {1, 1, 1.4142f}, 0.1f, kv::Color::White());
         }},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.build(b);
        ExpectClosedAndOutward(b, c.volume, c.name);
    }
}

// A far copy is drawn where what it leaves out is under a pixel, so that figure must be honest:
// the copy stays within it of the fine shape, and wraps it rather than cutting into it (which
// would show what lies within, an eye under a lens).
TEST(MeshBuilder, FarCopiesWrapTheFineShapeWithinTheDetailTheyDrop) {
    struct Case {
        const char* name;
        int copies;
        std::function<void(MeshBuilder&)> build;
        std::size_t coarsest = 0;  // the farthest copy's triangles, where it matters
    };
    // The ten-sided leg ends at 20 triangles: six sides of two triangles make 12, and two
    // six-cornered caps of four make 8. Where no such figure is given, it stays 0 and is not
    // checked.
    const std::vector<Case> cases{
        {"bevelled box", 1,
         [](MeshBuilder& b) {
             b.Box({0, 0, 0}, {0.4f, 0.1f, 0.2f}, kv::Color::White(), 0.004f);
         }},
        {"cylinder", 1,
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 0.05f, 0.3f, kv::Color::White(), 16);
         }},
        {"sphere", 2,
         [](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, Vector3(0.1f), kv::Color::White(), 8, 16);
         }},
        {"ten-sided leg, no coarser than six sides", 1,
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 0.06f, 0.4f, kv::Color::White(), 10);
         },
         20},
        {"thin rod", 0,
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 0.003f, 0.2f, kv::Color::White(), 6);
         }},
        {"row of keys", 1,
         [](MeshBuilder& b) {
             b.BeginRow();
             for (int k = 0; k < 6; ++k) b.Box({0.026f * float(k), 0, 0}, {0.022f, 0.006f, 0.022f}, kv::Color::White());
             b.EndRow();
         }},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.build(b);
        kv::MeshRef fine = b.Build(c.name);
        // The drawing function is handed over along with the mesh, so it must draw the same shape
        // whenever it is called.
        AddFarCopies(*fine, c.build);
        int copies = 0;
        // Follows the chain from fine to coarse. A mesh's coarseDetail belongs to the step from it
        // to its next copy.
        for (const kv::Mesh* m = fine.get(); m->coarse; m = m->coarse.get(), ++copies) {
            const kv::Mesh& far = *m->coarse;
            // A copy has to save at least a tenth of the triangles: after 100, at most 90.
            // Multiplying both sides keeps the comparison in whole numbers.
            EXPECT_LE(far.triangleCount() * 10, m->triangleCount() * 9) << c.name;
            EXPECT_GT(m->coarseDetail, 0) << c.name;
            // Along the chain the dropped detail must grow. The last copy has no further step to
            // compare with.
            EXPECT_TRUE(!far.coarse || far.coarseDetail > m->coarseDetail) << c.name;
            // The bounds are those of the finest mesh even for the second copy, so errors cannot
            // add up unnoticed from copy to copy.
            const kv::Bounds grown{fine->bounds().center, fine->bounds().extents + m->coarseDetail + 1e-5f};
            for (const kv::Vertex& v : far.vertices)
                EXPECT_TRUE(grown.Intersects({v.position, {0, 0, 0}})) << c.name << " pokes out of its figure";
            // Every fine corner lies behind every face of the convex far copy.
            for (std::size_t t = 0; t + 2 < far.submeshes[0].size(); t += 3) {
                const Vector3 a = far.vertices[far.submeshes[0][t]].position;
                const Vector3 n = glm::cross(far.vertices[far.submeshes[0][t + 1]].position - a,
                                             far.vertices[far.submeshes[0][t + 2]].position - a);
                // Without an area there is no normal, and normalizing it would divide by zero.
                if (glm::length(n) < 1e-9f) continue;
                // A positive result is the distance by which a fine corner sticks out through this
                // face's plane. Testing against whole planes works only because the far copies in
                // these cases are convex.
                for (const kv::Vertex& v : fine->vertices)
                    ASSERT_LE(glm::dot(glm::normalize(n), v.position - a), 1e-4f)
                        << c.name << " cuts into the fine shape";
            }
        }
        EXPECT_EQ(copies, c.copies) << c.name;
        const kv::Mesh* farthest = fine.get();
        while (farthest->coarse) farthest = farthest->coarse.get();
        if (c.coarsest) {
            EXPECT_EQ(farthest->triangleCount(), c.coarsest) << c.name;
        }
    }
}

// Hidden faces are dropped only where one closed convex shape holds all of a face's corners: a
// shape that is open, bulges inwards or is cut at its corners hides nothing beyond itself.
TEST(MeshBuilder, DropsOnlyTheFacesHiddenInsideAnotherShape) {
    const kv::Color white = kv::Color::White();
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> around;  // what may hide the probe
        Vector3 probe;                             // where a 2 cm box sits
        std::size_t probeShown;                    // how many of its 12 faces stay
    };
    // The probe that pokes out reaches from z = 0.09 to 0.11 around a sphere of radius 0.1, so
    // just its inner face, two triangles, has all its corners inside and 10 of 12 remain. The
    // turned box holds its probe because its half length of 0.15 now lies along z, where the probe
    // ends at 0.11. In the spool the probe is surrounded, but the outline bulges inwards, so
    // nothing is dropped.
    const std::vector<Case> cases{
        {"inside a sphere",
         [&](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, {0.2f, 0.1f, 0.2f}, white);
         },
         {0.1f, 0, 0},
         0},
        {"poking out of a sphere",
         [&](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, Vector3(0.1f), white);
         },
         {0, 0, 0.1f},
         10},
        {"inside a turned and moved box",
         [&](MeshBuilder& b) {
             b.PushTransform({1, 0, 0}, {0, 90, 0});
             b.Box({0, 0, 0}, {0.3f, 0.1f, 0.1f}, white);
             b.PopTransform();
         },
         {1, 0, 0.1f},
         0},
        {"in a box's cut corner",
         [&](MeshBuilder& b) {
             b.Box({0, 0, 0}, Vector3(0.2f), white, 0.05f);
         },
         {0.085f, 0.085f, 0.085f},
         12},
        {"inside a cylinder",
         [&](MeshBuilder& b) {
             b.Cylinder({0, -0.1f, 0}, 0.05f, 0.2f, white, 8);
         },
         {0, 0, 0.02f},
         0},
        {"inside an open tube",
         [&](MeshBuilder& b) {
             const std::array tube{Vector2{0.05f, -0.1f}, Vector2{0.05f, 0.1f}};
             b.Lathe(tube, white, 8, false);
         },
         {0, 0, 0},
         12},
        {"in the waist of a spool",
         [&](MeshBuilder& b) {
             const std::array spool{Vector2{0.1f, -0.1f}, Vector2{0.04f, 0}, Vector2{0.1f, 0.1f}};
             b.Lathe(spool, white, 12);
         },
         {0, 0, 0},
         12},
    };
    for (const Case& c : cases) {
        // Drawn without the probe to learn how many triangles the surrounding shape has by itself.
        MeshBuilder alone;
        c.around(alone);
        MeshBuilder b;
        // The probe is drawn before the shape that may hide it, so hiding must not depend on the
        // shape having come first.
        b.Box(c.probe, Vector3(0.02f), white);
        c.around(b);
        b.DropHiddenFaces();
        // Three indices make a triangle. The total must be the whole surrounding shape plus the
        // part of the probe that stays, so a face lost from the surrounding shape fails too.
        EXPECT_EQ(b.submeshes()[0].size() / 3, alone.submeshes()[0].size() / 3 + c.probeShown) << c.name;
        // What is dropped takes its corners with it.
        std::set<std::uint32_t> used(b.submeshes()[0].begin(), b.submeshes()[0].end());
        // As many distinct indices as vertices means that no vertex is left without a triangle.
        EXPECT_EQ(used.size(), b.vertices().size()) << c.name;
    }
}

// A row drawn as one box fills in its gaps and the steps between its boxes: that is the detail
// it leaves out, and a copy that may leave out less keeps every box.
TEST(MeshBuilder, RowsOfBoxesBecomeOneBoxWhereTheirGapsAreLeftOut) {
    struct Case {
        const char* name;
        float leaveOut;
        float lowerKey;  // how much lower than the rest the middle box is
        std::size_t triangles;
        float dropped;
    };
    // Boxes 0.022 wide stand 0.026 apart, which leaves gaps of 0.004: a limit of 0.003 keeps three
    // boxes of 12 triangles, a limit of 0.005 makes them one. With a middle box 0.008 lower, 0.005
    // is no longer enough, and at 0.015 the larger of gap and step, 0.008, is reported as dropped.
    const Case cases[]{
        {"gaps kept", 0.003f, 0, 36, 0},
        {"gaps left out", 0.005f, 0, 12, 0.004f},
        {"a lower key kept", 0.005f, 0.008f, 36, 0},
        {"a lower key left out", 0.015f, 0.008f, 12, 0.008f},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        // The limit is set before the row is drawn, since it decides how the row is built.
        b.LeaveOut(c.leaveOut);
        b.BeginRow();
        // The middle box loses height from the top only. With a lowerKey of 0.008 its centre sinks
        // by 0.004 and its height shrinks to 0.002, so its underside stays at -0.005 like the
        // others and its top goes from 0.005 to -0.003.
        for (int k = 0; k < 3; ++k)
            b.Box({0.026f * float(k), k == 1 ? -c.lowerKey * 0.5f : 0, 0},
                  {0.022f, 0.01f - (k == 1 ? c.lowerKey : 0), 0.022f}, kv::Color::White());
        b.EndRow();
        EXPECT_EQ(b.submeshes()[0].size() / 3, c.triangles) << c.name;
        EXPECT_NEAR(b.droppedDetail(), c.dropped, 1e-5f) << c.name;
    }
}

TEST(MeshBuilder, RoofCoversItsFootprintWithEaves) {
    MeshBuilder b;
    b.Roof({0, 3, 0}, 6, 8, 1.6f, 0.6f, Paint(Tone::Terracotta));
    // Both corners start from a real vertex, so no made-up starting value can end up in the
    // extent.
    Vector3 mn = b.vertices()[0].position, mx = mn;
    for (const kv::Vertex& v : b.vertices()) {
        mn = glm::min(mn, v.position);
        mx = glm::max(mx, v.position);
    }
    // Half the footprint is 3 by 4, and eaves of 0.6 carry the roof to about 3.6 and 4.6, a little
    // beyond the limits tested here.
    EXPECT_LT(mn.x, -3.5f);
    EXPECT_GT(mx.x, 3.5f);
    EXPECT_LT(mn.z, -4.4f);
    EXPECT_GT(mx.z, 4.4f);
    EXPECT_LT(mn.y, 3.0f);  // eaves hang below the wall tops
    // Allows the top to lie between 4.6, which is the base plus the rise, and 5.0, which leaves
    // room for the roof's own thickness.
    EXPECT_NEAR(mx.y, 3 + 1.6f + 0.2f, 0.2f);
}

TEST(MeshBuilder, DarkensNearTheGroundAndInCorners) {
    MeshBuilder b;
    b.Grid({0, 0, 0}, {0, 3, 0}, {4, 0, 0}, 4, 6, kv::Color::White());
    b.DarkenNearGround(0, 1.0f, 0.5f);
    // The starting values are the wrong answers on purpose: if no vertex lay at the foot or at the
    // top, low would stay 1 and high 0, and both checks would fail.
    float low = 1, high = 0;
    for (const kv::Vertex& v : b.vertices()) {
        if (v.position.y < 0.01f) low = std::min(low, v.color.r);
        if (v.position.y > 2.99f) high = std::max(high, v.color.r);
    }
    EXPECT_NEAR(low, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(high, 1.0f);

    MeshBuilder floor;
    floor.Grid({0, 0, 0}, {0, 0, 4}, {4, 0, 0}, 8, 8, kv::Color::White());
    floor.DarkenInside(kv::Bounds::FromMinMax({0, 0, 0}, {4, 3, 4}), 1.0f, 0.5f);
    // Looks up the red value of the vertex at a point. With 8 cells over 4 metres there is a
    // vertex every half metre, so the corner, the middle of a wall and the middle of the floor can
    // all be found.
    auto colourAt = [&](float x, float z) {
        for (const kv::Vertex& v : floor.vertices())
            if (std::fabs(v.position.x - x) < 1e-3f && std::fabs(v.position.z - z) < 1e-3f) return v.color.r;
        return -1.0f;
    };
    EXPECT_LT(colourAt(0, 0), colourAt(0, 2));  // corner darker than the middle of a wall
    EXPECT_LT(colourAt(0, 2), colourAt(2, 2));  // the wall's foot darker than the room's middle
}

TEST(Picture, ShapesCoverWhatTheySayAndBlend) {
    Picture p(32, 32, kv::Color::Clear());
    p.RoundedRect(4, 4, 24, 24, 8, kv::Color::Red());
    EXPECT_EQ(p.image().at(16, 16)[0], 255);
    EXPECT_EQ(p.image().at(16, 16)[3], 255);
    // The corner's circle has its centre at (12, 12) and a radius of 8, while this pixel lies more
    // than 10 away from it. The pixel checked next is in the middle of the top edge, where the
    // rounding does not reach.
    EXPECT_EQ(p.image().at(4, 4)[3], 0);  // the rounded corner is left clear
    EXPECT_EQ(p.image().at(16, 4)[3], 255);

    p.Circle(16, 16, 4, kv::Color(0, 0, 1, 0.5f));
    const std::uint8_t* mid = p.image().at(16, 16);
    // Half-transparent blue over full red leaves half of each, 127.5, so the check allows for
    // rounding either way.
    EXPECT_NEAR(mid[0], 128, 2);
    EXPECT_NEAR(mid[2], 128, 2);

    Picture g(4, 16);
    g.Gradient(0, 0, 4, 16, kv::Color::Black(), kv::Color::White());
    // The end rows need only be close to black and white, since a row may take its colour from its
    // middle: the first of 16 would then be about 8 and the last about 247.
    EXPECT_LT(g.image().at(0, 0)[0], 20);
    EXPECT_GT(g.image().at(0, 15)[0], 235);
}

}  // namespace
